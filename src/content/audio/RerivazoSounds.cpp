#include "content/audio/RerivazoSounds.h"

#include "content/audio/Synth.h"

namespace grue::rerivazo_sounds {

using namespace synth;

namespace {
constexpr float kPeak = 0.8f;
// One step of each foot; the loop is the length of the chase clip's stride.
constexpr float kStride = 0.4f;
}  // namespace

// Two soft, rubbery thumps a stride, with a faint crackle of the fuse over them.
std::shared_ptr<AudioClip> Waddle() {
    Samples s(SampleCount(kStride + 0.1f));
    Noise noise(41);
    for (float step : {0.0f, kStride / 2.0f}) {
        AddGlide(s, step, 0.12f, 190.0f, 110.0f, Wave::Sine, 0.9f, 0.003f, 0.08f);
        AddGlide(s, step, 0.05f, 420.0f, 260.0f, Wave::Triangle, 0.25f, 0.002f, 0.03f);
    }
    AddNoiseSweep(s, noise, 0.0f, kStride, 6000.0f, 5000.0f, 0.08f, 0.05f, 0.3f);
    return MakeClip("rerivazo_waddle", Seamless(std::move(s), kStride), 0.55f);
}

// The fuse burns down: a hiss that brightens and a whine that climbs to the burst.
std::shared_ptr<AudioClip> Charge() {
    Samples s(SampleCount(0.9f));
    Noise noise(42);
    AddNoiseSweep(s, noise, 0.0f, 0.9f, 2500.0f, 9000.0f, 0.6f, 0.6f, 0.05f);
    AddGlide(s, 0.0f, 0.9f, 300.0f, 1100.0f, Wave::Square, 0.25f, 0.7f, 0.05f);
    return MakeClip("rerivazo_charge", std::move(s), kPeak);
}

// A deep boom under a roar of noise that darkens as the smoke rolls away.
std::shared_ptr<AudioClip> Explosion() {
    Samples s(SampleCount(1.4f));
    Noise noise(43);
    AddGlide(s, 0.0f, 0.9f, 110.0f, 32.0f, Wave::Sine, 1.0f, 0.002f, 0.5f);
    AddNoiseSweep(s, noise, 0.0f, 1.4f, 5000.0f, 180.0f, 0.9f, 0.002f, 0.7f);
    AddNoiseSweep(s, noise, 0.0f, 0.08f, 12000.0f, 8000.0f, 0.5f, 0.001f, 0.04f);
    return MakeClip("rerivazo_explosion", std::move(s), 0.9f);
}

}  // namespace grue::rerivazo_sounds
