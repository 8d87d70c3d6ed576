/*
 * Renders the tank's and its flame's sounds, layering gliding tones and filtered noise in a fresh
 * buffer per call. The two loops are rendered longer than they play, and Seamless blends the
 * surplus into their start; the one-shots go straight to MakeClip. Where noise is used it comes
 * from a local generator with a fixed seed, so a sound comes out the same however often or in
 * whatever order the builders are called.
 */
#include "content/audio/VozadeDuriRazSounds.h"

#include "content/audio/Synth.h"

namespace grue::vozadeduriraz_sounds {

using namespace synth;

namespace {
// The loops sit under the music and the traffic; the one-shots stand out.
constexpr float kLoopPeak = 0.35f;
constexpr float kPeak = 0.85f;
// The steady tones of both loops make whole cycles in this time, such as 44 at 55 Hz and 336 at
// 420 Hz, so they meet in phase at the wrap. Keep that true when changing the length or a pitch.
constexpr float kLoopSec = 0.8f;
constexpr float kCrossfadeSec = 0.1f;
}  // namespace

std::shared_ptr<AudioClip> Moving() {
    Samples s(SampleCount(kLoopSec + kCrossfadeSec));
    Noise noise(41);
    // The engine's low firing, eight beats a loop, over a steady drone.
    Add(s, 0.0f, kLoopSec + kCrossfadeSec, [](float t) {
        float beat = 0.5f + 0.5f * Sine(10.0 * t);
        return 0.5f * Oscillate(Wave::Saw, 55.0 * t) * beat + 0.25f * Sine(27.5 * t);
    });
    // Track links striking the wheels.
    for (float t = 0.0f; t < kLoopSec + kCrossfadeSec; t += 0.1f) {
        AddNoiseSweep(s, noise, t, 0.04f, 2500.0f, 900.0f, 0.35f, 0.001f, 0.015f);
    }
    return MakeClip("tank_moving", Seamless(std::move(s), kLoopSec), kLoopPeak);
}

std::shared_ptr<AudioClip> Reload() {
    Samples s(SampleCount(0.5f));
    Noise noise(42);
    AddGlide(s, 0.0f, 0.08f, 900.0f, 700.0f, Wave::Square, 0.5f, 0.001f, 0.02f);
    AddNoiseSweep(s, noise, 0.0f, 0.06f, 6000.0f, 3000.0f, 0.5f, 0.001f, 0.02f);
    // The second clack, 0.22 s after the first, is lower, longer and louder, so the pair sounds
    // like a part sliding home.
    AddGlide(s, 0.22f, 0.12f, 620.0f, 480.0f, Wave::Square, 0.7f, 0.001f, 0.03f);
    AddNoiseSweep(s, noise, 0.22f, 0.1f, 5000.0f, 2000.0f, 0.6f, 0.001f, 0.03f);
    return MakeClip("tank_reload", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Fire() {
    Samples s(SampleCount(0.9f));
    Noise noise(43);
    AddGlide(s, 0.0f, 0.4f, 140.0f, 45.0f, Wave::Sine, 1.0f, 0.002f, 0.15f);
    // The noise rises in 0.01 s against the thump's 0.002 s, so the thump is heard first.
    AddNoiseSweep(s, noise, 0.0f, 0.8f, 4000.0f, 600.0f, 0.8f, 0.01f, 0.3f);
    return MakeClip("tank_fire", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Rotate() {
    Samples s(SampleCount(kLoopSec + kCrossfadeSec));
    Add(s, 0.0f, kLoopSec + kCrossfadeSec, [](float t) {
        // A servo's whine, wavering a little, with the gear's grumble under it.
        double wobble = 0.004 * Sine(2.5 * t);
        // The wobble shifts the phase by up to 1.68 cycles, 2.5 times a second, which swings the
        // pitch about 26 Hz either side of 420.
        return 0.4f * Oscillate(Wave::Triangle, 420.0 * t + wobble * 420.0) +
               0.2f * Oscillate(Wave::Square, 70.0 * t);
    });
    return MakeClip("tank_rotate", Seamless(std::move(s), kLoopSec), kLoopPeak);
}

std::shared_ptr<AudioClip> Blast() {
    Samples s(SampleCount(1.4f));
    Noise noise(44);
    AddGlide(s, 0.0f, 0.6f, 90.0f, 30.0f, Wave::Sine, 1.0f, 0.002f, 0.25f);
    AddNoiseSweep(s, noise, 0.0f, 1.3f, 6000.0f, 250.0f, 1.0f, 0.003f, 0.35f);
    // Embers crackling as the fire dies.
    for (int i = 0; i < 16; ++i) {
        // Embers start between 0.2 and 1.2 s, so even the last fits in the buffer. They draw from
        // the generator the roar has just used, so changing the roar's length moves them too.
        float at = 0.2f + noise.Uniform(0.0f, 1.0f);
        AddNoiseSweep(s, noise, at, 0.02f, 8000.0f, 5000.0f, 0.3f, 0.0005f, 0.006f);
    }
    return MakeClip("flame_blast", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Drown() {
    Samples s(SampleCount(1.2f));
    Noise noise(45);
    AddGlide(s, 0.0f, 0.15f, 500.0f, 180.0f, Wave::Sine, 0.6f, 0.002f, 0.05f);
    AddNoiseSweep(s, noise, 0.0f, 0.2f, 3000.0f, 800.0f, 0.6f, 0.002f, 0.06f);
    // The steam's hiss, high and fading.
    AddNoiseSweep(s, noise, 0.05f, 1.1f, 9000.0f, 6000.0f, 0.5f, 0.05f, 0.4f);
    return MakeClip("flame_drown", std::move(s), kPeak);
}

}  // namespace grue::vozadeduriraz_sounds
