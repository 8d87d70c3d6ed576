/*
 * Converts float samples to the 16-bit form clips hold.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace grue {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples) {
    std::vector<std::int16_t> pcm(samples.size());
    std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
        float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
        // The cast cuts towards zero, so half a step is added away from zero first: 0.5 scales to
        // 16383.5 and is stored as 16384.
        return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
    });
    return std::make_shared<AudioClip>(std::move(name), std::move(pcm));
}

}  // namespace grue
