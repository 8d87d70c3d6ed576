#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

// Small building blocks for the game's synthesised sounds: oscillators, noise, a filter,
// envelopes and the few buffer operations the sound builders share.
namespace grue::synth {

using Samples = std::vector<float>;

inline constexpr float kRate = static_cast<float>(AudioClip::kFrequency);
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A moving filter cutoff is retuned this often: slow sweeps sound the same and cost far less.
inline constexpr int kRetuneSamples = 32;

inline std::size_t SampleCount(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Equal temperament with A4 at 440 Hz: "C4", "F#5", "Bb3".
float NoteFrequency(std::string_view name);

inline constexpr int kSineSteps = 4096;
extern const std::array<float, kSineSteps + 1> kSineTable;

// sin(2π · cycles), from the table.
inline float Sine(double cycles) {
    double x = (cycles - std::floor(cycles)) * kSineSteps;
    int i = static_cast<int>(x);
    float f = static_cast<float>(x - i);
    return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * f;
}

enum class Wave { Sine, Square, Triangle, Saw, Bell };

// One sample of the wave at `phase` cycles.
inline float Oscillate(Wave wave, double phase) {
    auto p = static_cast<float>(phase - std::floor(phase));
    switch (wave) {
        case Wave::Sine:
            return Sine(p);
        case Wave::Square:
            return p < 0.5f ? 0.6f : -0.6f;  // a square sounds much louder than a sine of equal peak
        case Wave::Triangle:
            return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Wave::Saw:
            return 0.7f * (2.0f * p - 1.0f);
        case Wave::Bell:
            return 0.8f * Sine(p) + 0.2f * Sine(3.0f * p);
    }
    return 0.0f;
}

// White noise from a fixed seed, so every start builds the same sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    float Next();  // in [-1, 1]
    float Uniform(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

private:
    std::uint32_t state_;
};

// A state-variable filter (trapezoidal, so stable at any cutoff): low-, band- and high-pass of
// the same input; the cutoff may move every sample (wind gusts, falling explosions).
class Filter {
public:
    struct Out {
        float low, band, high;
    };
    // resonance 0 (none) to about 0.95 (a whistle).
    void Set(float cutoff, float resonance = 0.0f);
    Out Process(float x);

private:
    float k_ = 2.0f, a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Plucked shape, one value per sample: a short linear attack, then an exponential fall with
// time constant `decay` seconds.
class Pluck {
public:
    Pluck(float attack, float decay)
        : rise_(attack > 0.0f ? 1.0f / (attack * kRate) : 1.0f), fall_(std::exp(-1.0f / (decay * kRate))) {}
    float Next() {
        if (!rising_) return level_ *= fall_;
        level_ = std::min(1.0f, level_ + rise_);
        rising_ = level_ < 1.0f;
        return level_;
    }

private:
    float rise_, fall_;
    float level_ = 0.0f;
    bool rising_ = true;
};

// Adds `f(t)`, t in seconds from the sound's start, into `out` from `start` for `duration`;
// what would run past the end of `out` is left out.
template <class F>
void Add(Samples& out, float start, float duration, F&& f) {
    std::size_t first = SampleCount(start);
    std::size_t end = std::min(out.size(), first + SampleCount(duration));
    for (std::size_t at = first; at < end; ++at) out[at] += f(static_cast<float>(at - first) / kRate);
}

// A tone gliding exponentially from `from` to `to` Hz, shaped by a `Pluck`.
void AddGlide(Samples& out, float start, float duration, float from, float to, Wave wave, float gain,
              float attack, float decay);

// Noise through a low-pass whose cutoff glides from `from` to `to` Hz, shaped by a `Pluck`.
void AddNoiseSweep(Samples& out, Noise& noise, float start, float duration, float from, float to, float gain,
                   float attack, float decay);

// Folds a rendering of loop + crossfade length into a seamless loop: its last part fades into
// the beginning, so playing the result over and over has no click (noise, drones).
Samples Seamless(Samples rendered, float loopSeconds);

// Folds what was rendered past the loop's end onto its beginning: the ring of a tune's last
// notes carries into its first bar, as it does when the tune repeats.
Samples FoldedLoop(Samples rendered, float loopSeconds);

// Scales to the given peak, so sounds of one kind come out equally loud.
void Normalize(Samples& samples, float peak);

std::shared_ptr<AudioClip> MakeClip(std::string name, Samples samples, float peak);

}  // namespace grue::synth
