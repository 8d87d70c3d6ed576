/*
 * Mixes a noise sweep, quickening clicks and a rising tone into one clip that later calls share.
 */
#include "content/audio/MovieLoadSound.h"

#include "content/audio/Synth.h"

namespace grue {
namespace {

using namespace synth;

std::shared_ptr<AudioClip> Make() {
    constexpr float kLength = 1.2f;
    Samples s(SampleCount(kLength));
    Noise noise(41);
    AddNoiseSweep(s, noise, 0.0f, kLength, 300.0f, 3500.0f, 0.5f, 0.4f, 0.6f);
    // The reel's clicks come faster as it gets going.
    float t = 0.0f, gap = 0.12f;
    while (t < kLength - 0.05f) {
        AddNoiseSweep(s, noise, t, 0.03f, 6000.0f, 2000.0f, 0.6f, 0.001f, 0.008f);
        t += gap;
        // The floor lets the loop end: gaps shrinking by 0.85 from 0.12 s would add up to only 0.8
        // s, short of the 1.15 s limit.
        gap = std::max(0.035f, gap * 0.85f);
    }
    AddGlide(s, 0.0f, kLength, 220.0f, 660.0f, Wave::Triangle, 0.35f, 0.3f, 0.7f);
    return MakeClip("movie_load", std::move(s), 0.8f);
}

}  // namespace

std::shared_ptr<AudioClip> MovieLoadSound() {
    static const std::shared_ptr<AudioClip> clip = Make();
    return clip;
}

}  // namespace grue
