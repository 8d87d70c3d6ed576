/*
 * Does the sample-level work under the synthesised sounds: note pitches, a sine table, noise, a
 * filter, and the gliding tones and noise sweeps that are added into a caller's buffer. A builder
 * mixes its layers first, may then fold the buffer into a loop, and calls MakeClip last, which
 * scales the result and wraps it in a clip.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace grue::synth {

float NoteFrequency(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note name");
    int semitone = kSemitone[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    // "F#5" gives semitone 6 and octave 5, so number 78, nine semitones above A4, or about 740 Hz.
    // A name with no octave makes `stoi` throw.
    int octave = std::stoi(std::string(name.substr(i)));
    int midi = (octave + 1) * 12 + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

// A table lookup is several times cheaper than the library sine and just as clean to the ear.
const std::array<float, kSineSteps + 1> kSineTable = [] {
    // The extra last entry lets Sine interpolate from step 4095 to 4096 without wrapping. The
    // table is filled during static initialisation, so sounds must not be built from another
    // file's static initialiser.
    std::array<float, kSineSteps + 1> table{};
    for (int i = 0; i <= kSineSteps; ++i) table[i] = static_cast<float>(std::sin(kTwoPi * i / kSineSteps));
    return table;
}();

float Noise::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state never becomes zero, since the constructor replaces a zero seed and these shifts
    // map non-zero to non-zero; a zero would stay zero for ever.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Filter::Set(float cutoff, float resonance) {
    // The tangent grows without bound towards half the sample rate, hence the cap at 0.45 of it.
    float g = std::tan(std::numbers::pi_v<float> * std::clamp(cutoff, 20.0f, 0.45f * kRate) / kRate);
    k_ = 2.0f * (1.0f - std::clamp(resonance, 0.0f, 0.95f));
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Filter::Out Filter::Process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // Both outputs are computed from the old state before it moves on. Set leaves this state
    // alone, so a cutoff can change in mid-sound without a restart.
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

void AddGlide(Samples& out, float start, float duration, float from, float to, Wave wave, float gain,
              float attack, float decay) {
    double phase = 0.0;
    double frequency = from;
    // A constant factor per sample makes the glide even in pitch: 120 to 40 Hz passes about 69 Hz
    // half way. Both ends must be above zero.
    const double glide = std::pow(to / from, 1.0 / (duration * kRate));
    Pluck envelope(attack, decay);
    Add(out, start, duration, [&](float) {
        phase += frequency / kRate;
        frequency *= glide;
        return gain * envelope.Next() * Oscillate(wave, phase);
    });
}

void AddNoiseSweep(Samples& out, Noise& noise, float start, float duration, float from, float to, float gain,
                   float attack, float decay) {
    Filter filter;
    Pluck envelope(attack, decay);
    // Zero makes the very first sample set the cutoff; after that it is set again once per
    // kRetuneSamples.
    int untilRetune = 0;
    Add(out, start, duration, [&](float t) {
        if (--untilRetune <= 0) {
            filter.Set(from * std::pow(to / from, t / duration));
            untilRetune = kRetuneSamples;
        }
        return gain * envelope.Next() * filter.Process(noise.Next()).low;
    });
}

Samples Seamless(Samples rendered, float loopSeconds) {
    // A rendering no longer than the loop leaves `fade` at 0, so the crossfade and its division
    // are skipped.
    std::size_t loop = std::min(SampleCount(loopSeconds), rendered.size());
    std::size_t fade = rendered.size() - loop;
    for (std::size_t i = 0; i < fade; ++i) {
        // Equal power, since the two parts are unrelated noise or tones.
        float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(fade);
        float in = std::sin(0.5f * std::numbers::pi_v<float> * x);
        float outGain = std::cos(0.5f * std::numbers::pi_v<float> * x);
        rendered[i] = rendered[i] * in + rendered[loop + i] * outGain;
    }
    rendered.resize(loop);
    return rendered;
}

Samples FoldedLoop(Samples rendered, float loopSeconds) {
    std::size_t loop = std::min(SampleCount(loopSeconds), rendered.size());
    // The tail is added at full level, so the opening notes keep their attack; the modulo lets a
    // tail longer than the loop wrap more than once.
    for (std::size_t i = loop; i < rendered.size(); ++i) rendered[i % loop] += rendered[i];
    rendered.resize(loop);
    return rendered;
}

void Normalize(Samples& samples, float peak) {
    float highest = 0.0f;
    for (float s : samples) highest = std::max(highest, std::abs(s));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (highest <= 0.0f) return;
    float scale = peak / highest;
    for (float& s : samples) s *= scale;
}

std::shared_ptr<AudioClip> MakeClip(std::string name, Samples samples, float peak) {
    Normalize(samples, peak);
    return AudioClip::FromSamples(std::move(name), samples);
}

}  // namespace grue::synth
