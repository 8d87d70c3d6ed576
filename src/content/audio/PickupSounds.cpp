#include "content/audio/PickupSounds.h"

#include "content/audio/Synth.h"

namespace grue::pickup_sounds {

using namespace synth;

namespace {

constexpr float kPeak = 0.8f;

// A struck bell: the note and a quiet octave above, ringing out.
void AddBell(Samples& s, float start, float frequency, float gain, float ring) {
    AddGlide(s, start, ring * 4.0f, frequency, frequency, Wave::Bell, gain, 0.002f, ring);
    AddGlide(s, start, ring * 2.0f, frequency * 2.0f, frequency * 2.0f, Wave::Sine, gain * 0.3f, 0.002f,
             ring * 0.5f);
}

// A gentle tone that swells and wavers, like a voice humming.
void AddHum(Samples& s, float start, float duration, float frequency, float gain) {
    constexpr float kVibratoHz = 5.5f;
    constexpr float kVibratoDepth = 0.012f;
    double phase = 0.0;
    Add(s, start, duration, [&](float t) {
        float swell = std::min(1.0f, t / (duration * 0.35f)) * std::min(1.0f, (duration - t) / (duration * 0.4f));
        float f = frequency * (1.0f + kVibratoDepth * Sine(kVibratoHz * t));
        phase += f / kRate;
        return gain * swell * Oscillate(Wave::Triangle, phase);
    });
}

}  // namespace

std::shared_ptr<AudioClip> IdeaRidadazuv() {
    static const auto clip = [] {
        Samples s(SampleCount(0.7f));
        AddBell(s, 0.0f, NoteFrequency("E6"), 0.6f, 0.06f);
        AddBell(s, 0.06f, NoteFrequency("B6"), 0.7f, 0.16f);
        return MakeClip("pickup_idea_ridadazuv", std::move(s), 0.6f);
    }();
    return clip;
}

// Coins pouring out: a quick rising run of bells, then a shimmer of small ones.
std::shared_ptr<AudioClip> CircleCoin() {
    static const auto clip = [] {
        Samples s(SampleCount(1.3f));
        Noise noise(41);
        const char* run[] = {"C6", "E6", "G6", "C7", "E7"};
        for (int i = 0; i < 5; ++i) AddBell(s, 0.07f * static_cast<float>(i), NoteFrequency(run[i]), 0.55f, 0.12f);
        for (int i = 0; i < 14; ++i) {
            float at = 0.35f + noise.Uniform(0.0f, 0.6f);
            AddBell(s, at, noise.Uniform(2400.0f, 4200.0f), 0.18f, 0.05f);
        }
        return MakeClip("circle_coin", std::move(s), kPeak);
    }();
    return clip;
}

// Everything hostile blown away: a deep drop under a rushing wind that rises into a sparkle.
std::shared_ptr<AudioClip> CircleClear() {
    static const auto clip = [] {
        Samples s(SampleCount(1.6f));
        Noise noise(42);
        AddGlide(s, 0.0f, 0.9f, 140.0f, 38.0f, Wave::Sine, 1.0f, 0.004f, 0.35f);
        AddNoiseSweep(s, noise, 0.0f, 1.3f, 300.0f, 7000.0f, 0.8f, 0.25f, 0.45f);
        for (int i = 0; i < 10; ++i) {
            float at = 0.5f + 0.07f * static_cast<float>(i);
            float pitch = 1800.0f + 260.0f * static_cast<float>(i);
            AddGlide(s, at, 0.2f, pitch, pitch * 1.02f, Wave::Sine, 0.2f, 0.002f, 0.06f);
        }
        return MakeClip("circle_clear", std::move(s), kPeak);
    }();
    return clip;
}

// The illusion: a soft harp sweep up a dreamy chord over a wavering hum.
std::shared_ptr<AudioClip> CircleWoman() {
    static const auto clip = [] {
        Samples s(SampleCount(2.0f));
        const char* sweep[] = {"F4", "A4", "C5", "E5", "F5", "A5", "C6", "E6"};
        for (int i = 0; i < 8; ++i) {
            float f = NoteFrequency(sweep[i]);
            AddGlide(s, 0.06f * static_cast<float>(i), 1.2f, f, f, Wave::Triangle, 0.35f, 0.004f, 0.4f);
        }
        AddHum(s, 0.2f, 1.7f, NoteFrequency("A4"), 0.35f);
        AddHum(s, 0.2f, 1.7f, NoteFrequency("E5"), 0.2f);
        return MakeClip("circle_woman", std::move(s), kPeak);
    }();
    return clip;
}

}  // namespace grue::pickup_sounds
