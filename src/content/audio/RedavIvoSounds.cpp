#include "content/audio/RedavIvoSounds.h"

#include "content/audio/Synth.h"

namespace grue::redavivo_sounds {

using namespace synth;

namespace {
constexpr float kPeak = 0.85f;
}  // namespace

// A low whisper of two detuned tones that sink, like something breathing behind the player.
std::shared_ptr<AudioClip> Message() {
    Samples s(SampleCount(1.4f));
    Noise noise(31);
    AddGlide(s, 0.0f, 1.4f, 196.0f, 150.0f, Wave::Sine, 0.6f, 0.3f, 0.6f);
    AddGlide(s, 0.0f, 1.4f, 201.0f, 147.0f, Wave::Triangle, 0.4f, 0.3f, 0.6f);
    AddNoiseSweep(s, noise, 0.1f, 1.2f, 900.0f, 300.0f, 0.35f, 0.4f, 0.5f);
    return MakeClip("redavivo_message", std::move(s), 0.7f);
}

// A broken signal: hard square bursts jumping between pitches, cut by bands of noise.
std::shared_ptr<AudioClip> Glitch() {
    Samples s(SampleCount(1.0f));
    Noise noise(32);
    for (float t = 0.0f; t < 0.95f; t += noise.Uniform(0.03f, 0.08f)) {
        float pitch = noise.Uniform(80.0f, 2400.0f);
        AddGlide(s, t, 0.04f, pitch, pitch * noise.Uniform(0.5f, 2.0f), Wave::Square, 0.7f, 0.001f, 0.02f);
        if (noise.Uniform(0.0f, 1.0f) < 0.4f) AddNoiseSweep(s, noise, t, 0.05f, 8000.0f, 2000.0f, 0.6f, 0.001f, 0.02f);
    }
    return MakeClip("redavivo_glitch", std::move(s), kPeak);
}

// A thud, then the high ring and scatter of a cracking pane.
std::shared_ptr<AudioClip> Crush() {
    Samples s(SampleCount(1.2f));
    Noise noise(33);
    AddGlide(s, 0.0f, 0.3f, 120.0f, 40.0f, Wave::Sine, 1.0f, 0.002f, 0.12f);
    AddNoiseSweep(s, noise, 0.0f, 0.6f, 9000.0f, 3000.0f, 0.9f, 0.001f, 0.2f);
    for (int i = 0; i < 12; ++i) {
        float shard = noise.Uniform(2500.0f, 6000.0f);
        AddGlide(s, 0.05f + noise.Uniform(0.0f, 0.8f), 0.15f, shard, shard * 0.97f, Wave::Sine, 0.25f, 0.001f,
                 0.06f);
    }
    return MakeClip("redavivo_crush", std::move(s), kPeak);
}

}  // namespace grue::redavivo_sounds
