/*
 * Synthesises each effect anew on every call: a buffer sized in seconds receives layers of gliding
 * tones and filtered noise, and MakeClip turns it into a named clip at a given peak. Nothing is
 * cached here, so a caller that wants to share a clip has to keep it. Each builder has its own
 * buffer, noise source and phases, which building them side by side relies on.
 */
#include "content/audio/EffectSounds.h"

#include "content/audio/Synth.h"

namespace grue::effect_sounds {

using namespace synth;

namespace {

// The charge loop, the coin and the button press pass lower peaks of their own.
constexpr float kPeak = 0.85f;

std::shared_ptr<AudioClip> Bombed() {
    Samples s(SampleCount(1.0f));
    Noise noise(11);
    AddNoiseSweep(s, noise, 0.0f, 1.0f, 4000.0f, 150.0f, 1.0f, 0.005f, 0.3f);
    AddGlide(s, 0.0f, 0.5f, 90.0f, 35.0f, Wave::Sine, 0.9f, 0.005f, 0.15f);
    return MakeClip("death_bombed", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Flattened() {
    Samples s(SampleCount(0.4f));
    Noise noise(12);
    AddNoiseSweep(s, noise, 0.0f, 0.15f, 1500.0f, 600.0f, 0.8f, 0.002f, 0.05f);
    AddGlide(s, 0.0f, 0.35f, 500.0f, 60.0f, Wave::Square, 0.6f, 0.002f, 0.12f);
    return MakeClip("death_flattened", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Drowned() {
    Samples s(SampleCount(1.0f));
    Noise noise(13);
    AddNoiseSweep(s, noise, 0.0f, 0.4f, 3000.0f, 400.0f, 0.6f, 0.01f, 0.12f);
    // Bubbles rising to the surface: quick upward blips at uneven spacing.
    float t = 0.15f;
    for (int i = 0; i < 10; ++i) {
        float base = noise.Uniform(300.0f, 700.0f);
        AddGlide(s, t, 0.06f, base, base * 2.2f, Wave::Sine, 0.5f, 0.005f, 0.025f);
        // A blip lasts 0.06 s and the next starts 0.05 to 0.09 s after it, so some overlap
        // slightly and others leave a gap.
        t += noise.Uniform(0.05f, 0.09f);
    }
    return MakeClip("death_drowned", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> BurntInLava() {
    Samples s(SampleCount(1.2f));
    Noise noise(14);
    // Filters and envelopes carry state from one sample to the next, so they live outside the
    // lambda and must advance exactly once per sample.
    Filter hiss, rumble;
    hiss.Set(2500.0f);
    rumble.Set(120.0f);
    Pluck hissEnvelope(0.02f, 0.45f), rumbleEnvelope(0.05f, 0.5f);
    Add(s, 0.0f, 1.2f, [&](float) {
        // One draw feeds both filters, so hiss and rumble split the same noise; the second draw
        // below only roughens the hiss.
        float n = noise.Next();
        float sizzle = hiss.Process(n).high * hissEnvelope.Next() * (0.7f + 0.3f * noise.Next());
        return sizzle + 2.0f * rumble.Process(n).low * rumbleEnvelope.Next();
    });
    return MakeClip("death_lava", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Accident() {
    Samples s(SampleCount(0.9f));
    Noise noise(15);
    AddNoiseSweep(s, noise, 0.0f, 0.3f, 5000.0f, 1200.0f, 0.9f, 0.001f, 0.08f);
    // Inharmonic partials ring like struck metal.
    for (float partial : {420.0f, 1130.0f, 1870.0f, 2690.0f}) {
        AddGlide(s, 0.0f, 0.9f, partial, partial * 0.98f, Wave::Sine, 0.25f, 0.001f, 0.25f);
    }
    return MakeClip("death_accident", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> FallenDown() {
    Samples s(SampleCount(1.2f));
    Noise noise(16);
    AddGlide(s, 0.0f, 0.9f, 1400.0f, 180.0f, Wave::Sine, 0.5f, 0.05f, 1.0f);
    // The thump and its noise start just as the 0.9 s whistle ends and fill the rest of the 1.2 s
    // buffer, so these times have to change together.
    AddGlide(s, 0.9f, 0.3f, 80.0f, 40.0f, Wave::Sine, 1.0f, 0.003f, 0.08f);
    AddNoiseSweep(s, noise, 0.9f, 0.3f, 800.0f, 200.0f, 0.7f, 0.003f, 0.06f);
    return MakeClip("death_fallen_down", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> TakenByRedavIvo() {
    Samples s(SampleCount(1.6f));
    Filter dark;
    dark.Set(1200.0f);
    double phases[3] = {0.0, 0.0, 0.0};
    const float voices[3] = {110.0f, 110.9f, 164.8f};  // detuned: the chord beats uneasily
    Pluck envelope(0.15f, 0.8f);
    Add(s, 0.0f, 1.6f, [&](float t) {
        // Falls from 1 to 0.5 over the clip, so each voice sinks one octave (110 Hz to 55 Hz) and
        // the intervals between them hold.
        float fall = std::pow(0.5f, t / 1.6f);
        float chord = 0.0f;
        for (int v = 0; v < 3; ++v) {
            // The pitch changes all the time, so the phase is summed step by step, in cycles;
            // multiplying the current frequency by t would bend the pitch wrongly.
            phases[v] += voices[v] * fall / kRate;
            chord += Oscillate(Wave::Saw, phases[v]);
        }
        float tremolo = 0.75f + 0.25f * Sine(6.0f * t);
        return dark.Process(chord).low * tremolo * envelope.Next();
    });
    return MakeClip("death_redavivo", std::move(s), kPeak);
}

}  // namespace

std::shared_ptr<AudioClip> Hop() {
    Samples s(SampleCount(0.1f));
    AddGlide(s, 0.0f, 0.1f, 320.0f, 640.0f, Wave::Square, 1.0f, 0.003f, 0.03f);
    return MakeClip("hop", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> ChargedHop() {
    Samples s(SampleCount(0.25f));
    Noise noise(2);
    AddGlide(s, 0.0f, 0.2f, 220.0f, 880.0f, Wave::Square, 1.0f, 0.003f, 0.07f);
    AddNoiseSweep(s, noise, 0.0f, 0.25f, 600.0f, 3000.0f, 0.5f, 0.03f, 0.08f);
    return MakeClip("charged_hop", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> ChargeLoop() {
    // Whole vibrato cycles and whole carrier cycles in the loop, so it repeats without a seam.
    constexpr float kLoop = 0.5f, kFade = 0.05f;
    // In 0.5 s the 330 Hz carrier makes 165 cycles and the 8 Hz wobble 4; over whole cycles the
    // wobble averages out, so it leaves the carrier's count alone. The extra 0.05 s is the overlap
    // for Seamless.
    Samples s(SampleCount(kLoop + kFade));
    double phase = 0.0;
    Add(s, 0.0f, kLoop + kFade, [&](float t) {
        float wobble = Sine(8.0f * t);
        phase += (330.0f + 12.0f * wobble) / kRate;
        return Oscillate(Wave::Triangle, phase) * (0.8f + 0.2f * wobble);
    });
    return MakeClip("charge_loop", Seamless(std::move(s), kLoop), 0.6f);
}

std::shared_ptr<AudioClip> Coin() {
    Samples s(SampleCount(0.4f));
    AddGlide(s, 0.0f, 0.07f, 988.0f, 988.0f, Wave::Square, 0.8f, 0.002f, 0.03f);
    // The second, higher note begins as the first ends, and 0.07 + 0.33 fills the buffer.
    AddGlide(s, 0.07f, 0.33f, 1319.0f, 1319.0f, Wave::Square, 0.8f, 0.002f, 0.1f);
    return MakeClip("coin", std::move(s), 0.6f);
}

std::shared_ptr<AudioClip> Splash() {
    Samples s(SampleCount(0.6f));
    Noise noise(3);
    AddNoiseSweep(s, noise, 0.0f, 0.6f, 5000.0f, 400.0f, 1.0f, 0.01f, 0.18f);
    for (int i = 0; i < 4; ++i) {
        float drop = noise.Uniform(1200.0f, 2200.0f);
        AddGlide(s, 0.12f + 0.07f * i, 0.05f, drop, drop * 1.5f, Wave::Sine, 0.25f, 0.003f, 0.02f);
    }
    return MakeClip("splash", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> Lava() {
    Samples s(SampleCount(0.9f));
    Noise noise(4);
    AddNoiseSweep(s, noise, 0.0f, 0.9f, 300.0f, 120.0f, 1.0f, 0.05f, 0.4f);
    // Thick bubbles bursting.
    for (int i = 0; i < 5; ++i) {
        // Bubbles of 0.12 s start every 0.15 s; the last runs from 0.68 to 0.80 s, inside the
        // buffer.
        AddGlide(s, 0.08f + 0.15f * i, 0.12f, 120.0f, 260.0f, Wave::Sine, 0.6f, 0.01f, 0.05f);
    }
    return MakeClip("lava", std::move(s), kPeak);
}

std::shared_ptr<AudioClip> UiPress() {
    Samples s(SampleCount(0.06f));
    AddGlide(s, 0.0f, 0.06f, 1200.0f, 900.0f, Wave::Triangle, 1.0f, 0.002f, 0.015f);
    return MakeClip("ui_press", std::move(s), 0.7f);
}

std::shared_ptr<AudioClip> Death(CauseOfDeath cause) {
    switch (cause) {
        case CauseOfDeath::Alive:
            return nullptr;
        case CauseOfDeath::Bombed:
            return Bombed();
        case CauseOfDeath::Flattened:
            return Flattened();
        case CauseOfDeath::Drowned:
            return Drowned();
        case CauseOfDeath::Lava:
            return BurntInLava();
        case CauseOfDeath::Accident:
            return Accident();
        case CauseOfDeath::FallenDown:
            return FallenDown();
        case CauseOfDeath::RedavIvo:
            return TakenByRedavIvo();
    }
    // Reached only by a value that matches no enumerator.
    return nullptr;
}

}  // namespace grue::effect_sounds
