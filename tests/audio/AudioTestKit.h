#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "support/TestEngine.h"

namespace grue::testing {

// A clip of the given length: a plain square tone, loud enough to find in a mix.
inline std::shared_ptr<AudioClip> TestClip(std::string name, float seconds = 1.0f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::kFrequency));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 0.5f : -0.5f;
    return AudioClip::FromSamples(std::move(name), samples);
}

// A headless engine with the silent sound device open, as the headless game runs.
struct AudioFixture {
    TestEngine t;
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenSilent();

    // The voices sounding now with this clip.
    std::vector<AudioVoice> VoicesOf(const std::shared_ptr<AudioClip>& clip) const {
        std::vector<AudioVoice> found;
        for (const auto& v : device->voices()) {
            if (v.clip == clip) found.push_back(v);
        }
        return found;
    }
};

}  // namespace grue::testing
