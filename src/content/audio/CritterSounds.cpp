#include "content/audio/CritterSounds.h"

#include "content/audio/Synth.h"

namespace grue::critter_sounds {

using namespace synth;

namespace {

constexpr float kPeak = 0.85f;
constexpr float kHumLoop = 2.0f;
constexpr float kHumFade = 0.3f;

// A throaty snarl: two rough low tones rising, with breath through them.
std::shared_ptr<AudioClip> BuildDireravGrowl() {
    Samples s(SampleCount(0.5f));
    Noise noise(41);
    AddGlide(s, 0.0f, 0.5f, 70.0f, 110.0f, Wave::Saw, 0.8f, 0.04f, 0.2f);
    AddGlide(s, 0.0f, 0.5f, 73.0f, 104.0f, Wave::Square, 0.4f, 0.04f, 0.2f);
    AddNoiseSweep(s, noise, 0.0f, 0.5f, 500.0f, 1200.0f, 0.5f, 0.05f, 0.2f);
    return MakeClip("direrav_growl", std::move(s), kPeak);
}

// A heavy blow: a deep thump under a short crack.
std::shared_ptr<AudioClip> BuildDireravStrike() {
    Samples s(SampleCount(0.45f));
    Noise noise(42);
    AddGlide(s, 0.0f, 0.35f, 140.0f, 45.0f, Wave::Sine, 1.0f, 0.002f, 0.12f);
    AddNoiseSweep(s, noise, 0.0f, 0.12f, 6000.0f, 1500.0f, 0.8f, 0.001f, 0.04f);
    return MakeClip("direrav_strike", std::move(s), kPeak);
}

// A soft, wavering choir-like tone, as of something drifting through the night.
std::shared_ptr<AudioClip> BuildMoonHum() {
    Samples s(SampleCount(kHumLoop + kHumFade));
    float length = kHumLoop + kHumFade;
    AddGlide(s, 0.0f, length, 220.0f, 220.0f, Wave::Sine, 0.5f, 0.01f, 10.0f);
    AddGlide(s, 0.0f, length, 330.0f, 329.0f, Wave::Triangle, 0.25f, 0.01f, 10.0f);
    AddGlide(s, 0.0f, length, 221.5f, 221.5f, Wave::Sine, 0.4f, 0.01f, 10.0f);
    return MakeClip("moon_hum", Seamless(std::move(s), kHumLoop), 0.5f);
}

// Jaws snapping shut: a wet crunch and a hard click.
std::shared_ptr<AudioClip> BuildMoonBite() {
    Samples s(SampleCount(0.4f));
    Noise noise(43);
    AddNoiseSweep(s, noise, 0.0f, 0.25f, 3000.0f, 700.0f, 0.9f, 0.002f, 0.08f);
    AddGlide(s, 0.0f, 0.08f, 900.0f, 300.0f, Wave::Square, 0.7f, 0.001f, 0.03f);
    AddGlide(s, 0.02f, 0.3f, 180.0f, 80.0f, Wave::Sine, 0.6f, 0.003f, 0.1f);
    return MakeClip("moon_bite", std::move(s), kPeak);
}

}  // namespace

// Every theme's creatures share one copy of each sound.
std::shared_ptr<AudioClip> DireravGrowl() {
    static const auto clip = BuildDireravGrowl();
    return clip;
}

std::shared_ptr<AudioClip> DireravStrike() {
    static const auto clip = BuildDireravStrike();
    return clip;
}

std::shared_ptr<AudioClip> MoonHum() {
    static const auto clip = BuildMoonHum();
    return clip;
}

std::shared_ptr<AudioClip> MoonBite() {
    static const auto clip = BuildMoonBite();
    return clip;
}

}  // namespace grue::critter_sounds
