/*
 * Plays one main clip and any number of overlapping one-shots through the current device. Whether
 * a voice still sounds is worked out from the engine's clock and the voice's start and length, not
 * asked from the device, so timing is the same without one. Update must run regularly, because it
 * takes finished voices off the device's account.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"

namespace grue {
namespace {

double Now() {
    return Engine::Current().clock().time();
}

}  // namespace

// Only the clip and settings are copied. Running voices and a pending delayed play stay with the
// original, so two sources never stop the same voice.
SoundSource::SoundSource(const SoundSource& other)
    : Cloneable<SoundSource>(other), clip_(other.clip_), loop_(other.loop_), volume_(other.volume_) {}

void SoundSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    StopMain();
    clip_ = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    // The scale is kept with each voice so the product can be redone: volume 0.5 with scale 0.4
    // gives 0.2.
    if (main_) device->SetVolume(main_->id, volume_ * main_->volumeScale);
    for (const Voice& v : oneShots_) device->SetVolume(v.id, volume_ * v.volumeScale);
}

void SoundSource::Play() {
    CancelDelayedPlay();
    StopMain();
    if (!clip_) return;
    main_ = StartVoice(clip_, loop_, 1.0f);
}

void SoundSource::PlayDelayed(float delay) {
    // Both a pending start and the current sound end at once, so the source's main voice is silent
    // during the delay.
    CancelDelayedPlay();
    StopMain();
    delayedPlay_ = StartCoroutine(PlayAfter(delay));
}

Routine SoundSource::PlayAfter(float delay) {
    co_await Wait::Seconds(delay);
    // Cleared before Play, which would otherwise stop the very coroutine it is being called from.
    // Play then uses the clip and settings as they are after the delay.
    delayedPlay_ = 0;
    Play();
}

void SoundSource::Stop() {
    CancelDelayedPlay();
    StopMain();
    for (const Voice& v : oneShots_) StopVoice(v);
    oneShots_.clear();
}

bool SoundSource::isPlaying() const {
    return main_ && main_->PlayingAt(Now());
}

void SoundSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    DropFinishedOneShots();
    // One-shots do not loop and leave the main voice alone; the volume they start at is the
    // source's times their scale.
    oneShots_.push_back(StartVoice(clip, false, volumeScale));
}

void SoundSource::Update() {
    if (main_ && !main_->PlayingAt(Now())) StopMain();
    DropFinishedOneShots();
}

void SoundSource::OnDisable() {
    Stop();
}

SoundSource::Voice SoundSource::StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop,
                                           float volumeScale) {
    AudioDevice* device = AudioDevice::Current();
    // Without a device the id is 0, yet the voice is still recorded and timed, so isPlaying works
    // as usual.
    VoiceId id = device ? device->Start(clip, loop, volume_ * volumeScale) : 0;
    return Voice{id, Now(), clip->length(), loop, volumeScale};
}

void SoundSource::StopVoice(const Voice& voice) {
    if (AudioDevice* device = AudioDevice::Current()) device->Stop(voice.id);
}

void SoundSource::CancelDelayedPlay() {
    if (delayedPlay_ == 0) return;
    StopCoroutine(delayedPlay_);
    delayedPlay_ = 0;
}

void SoundSource::StopMain() {
    if (main_) StopVoice(*main_);
    main_.reset();
}

void SoundSource::DropFinishedOneShots() {
    double now = Now();
    std::erase_if(oneShots_, [&](const Voice& v) {
        if (v.PlayingAt(now)) return false;
        // The device does not notice a clip's end by itself, so the finished voice is removed from
        // its list here.
        StopVoice(v);
        return true;
    });
}

}  // namespace grue
