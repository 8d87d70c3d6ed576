#include "content/audio/AmbientSounds.h"

#include "content/audio/Synth.h"

namespace grue {

using namespace synth;

namespace {

constexpr float kLoop = 6.0f;  // seconds before the loop repeats
constexpr float kFade = 0.5f;  // of which this much blends back into the start
constexpr float kPeak = 0.5f;

// Slow swells made of two unrelated rates, so the gusts never sound like a pulse.
float Gust(float t, float rate, float depth) {
    float wave = 0.6f * Sine(rate * t) + 0.4f * Sine(rate * 1.73f * t + 0.16f);
    return 1.0f - depth * (0.5f + 0.5f * wave);
}

void AddWind(Samples& s, Noise& noise, float cutoff, float swing, float resonance, float rate, float gain) {
    Filter filter;
    float gust = 0.0f;
    int untilUpdate = 0;
    Add(s, 0.0f, kLoop + kFade, [&](float t) {
        if (--untilUpdate <= 0) {
            gust = Gust(t, rate, 0.7f);
            filter.Set(cutoff + swing * gust, resonance);
            untilUpdate = kRetuneSamples;
        }
        Filter::Out out = filter.Process(noise.Next());
        return gain * gust * (resonance > 0.0f ? out.band : out.low);
    });
}

// A songbird: a few quick warbling notes.
void AddBird(Samples& s, Noise& noise, float start) {
    float pitch = noise.Uniform(2600.0f, 3800.0f);
    int notes = 2 + static_cast<int>(noise.Uniform(0.0f, 3.0f));
    for (int n = 0; n < notes; ++n) {
        double phase = 0.0;
        float from = pitch * noise.Uniform(0.9f, 1.1f);
        float to = from * noise.Uniform(1.1f, 1.4f);
        Pluck envelope(0.01f, 0.03f);
        Add(s, start + 0.11f * n, 0.08f, [&](float t) {
            float warble = 150.0f * Sine(35.0f * t);
            phase += (from + (to - from) * t / 0.08f + warble) / kRate;
            return 0.25f * envelope.Next() * Oscillate(Wave::Sine, phase);
        });
    }
}

Samples Meadow() {
    Samples s(SampleCount(kLoop + kFade));
    Noise noise(101);
    AddWind(s, noise, 250.0f, 300.0f, 0.0f, 0.15f, 0.6f);
    for (float start : {0.4f, 1.3f, 2.2f, 3.5f, 4.1f, 5.0f})
        AddBird(s, noise, start + noise.Uniform(0.0f, 0.3f));
    return s;
}

Samples Desert() {
    Samples s(SampleCount(kLoop + kFade));
    Noise noise(102);
    AddWind(s, noise, 300.0f, 900.0f, 0.0f, 0.12f, 0.8f);
    // Sand blown along the dunes: a thin hiss that rises with the gusts.
    Filter sand;
    sand.Set(4000.0f, 0.3f);
    Add(s, 0.0f, kLoop + kFade,
        [&](float t) { return 0.08f * Gust(t, 0.12f, 0.9f) * sand.Process(noise.Next()).band; });
    return s;
}

Samples Snow() {
    Samples s(SampleCount(kLoop + kFade));
    Noise noise(103);
    // Two resonant howls moving against each other over a low rumble.
    AddWind(s, noise, 250.0f, 450.0f, 0.9f, 0.1f, 0.35f);
    AddWind(s, noise, 450.0f, 600.0f, 0.85f, 0.17f, 0.2f);
    AddWind(s, noise, 120.0f, 80.0f, 0.0f, 0.08f, 0.5f);
    return s;
}

Samples Night() {
    Samples s(SampleCount(kLoop + kFade));
    Noise noise(104);
    AddWind(s, noise, 200.0f, 150.0f, 0.0f, 0.1f, 0.3f);
    // Crickets: fast chirps of a high tone in short bursts.
    for (float start = 0.2f; start < kLoop; start += noise.Uniform(0.6f, 1.0f)) {
        float pitch = noise.Uniform(4000.0f, 4600.0f);
        Pluck envelope(0.02f, 0.15f);
        Add(s, start, 0.3f, [&](float t) {
            float pulse = Sine(30.0f * t) > 0.0f ? 1.0f : 0.0f;
            return 0.15f * pulse * envelope.Next() * Sine(pitch * t);
        });
    }
    return s;
}

}  // namespace

std::shared_ptr<AudioClip> BuildAmbience(Ambience ambience) {
    switch (ambience) {
        case Ambience::Meadow:
            return MakeClip("ambience_meadow", Seamless(Meadow(), kLoop), kPeak);
        case Ambience::Desert:
            return MakeClip("ambience_desert", Seamless(Desert(), kLoop), kPeak);
        case Ambience::Snow:
            return MakeClip("ambience_snow", Seamless(Snow(), kLoop), kPeak);
        case Ambience::Night:
            return MakeClip("ambience_night", Seamless(Night(), kLoop), kPeak);
    }
    return nullptr;
}

}  // namespace grue
