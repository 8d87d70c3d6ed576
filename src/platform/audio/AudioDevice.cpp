/*
 * Keeps the account of sounding voices and mirrors it to a mixer output when there is one. Start,
 * SetVolume and Stop change the account first and then pass the same voice id to the output. A
 * card opened directly or on a worker arrives through UseCard, which replays the account onto it.
 * The account is touched only by the caller's thread; the worker just produces an OpenedCard.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/MixerOutput.h"
#include "platform/core/Log.h"

namespace grue {
namespace {

// Set by the constructor and cleared by the destructor; it does not own the device.
AudioDevice* current = nullptr;
// Ids stay unique across devices, so a source holding a voice of a closed device stops nothing.
VoiceId nextVoiceId = 1;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto device = OpenSilent();
    device->UseCard(OpenCard());
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenInBackground() {
    auto device = OpenSilent();
    // OpenCard is static and uses no member of the device, so the account needs no lock while the
    // worker runs.
    device->opening_ = std::async(std::launch::async, &AudioDevice::OpenCard);
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice());
}

AudioDevice* AudioDevice::Current() {
    return current;
}

AudioDevice::AudioDevice() {
    if (current) throw std::logic_error("Only one sound device may be open at a time");
    current = this;
}

AudioDevice::~AudioDevice() {
    // A card still opening is closed as soon as it is up.
    if (opening_.valid()) opening_.get();
    // The mixer closes with the output, after which no voice may sound.
    output_.reset();
    current = nullptr;
}

AudioDevice::OpenedCard AudioDevice::OpenCard() {
    OpenedCard card;
    card.output = MixerOutput::Open(card.error);
    return card;
}

void AudioDevice::TakeOpenedCard() {
    // The zero wait only polls. Once get() has taken the result the future is no longer valid, so
    // the card is put to use once and opening() turns false.
    if (!opening_.valid() || opening_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    UseCard(opening_.get());
}

void AudioDevice::WaitForCard() {
    if (opening_.valid()) UseCard(opening_.get());
}

void AudioDevice::UseCard(OpenedCard card) {
    // Without an output the account simply carries on, and silent() stays true.
    if (!card.output) {
        Log::Warning("Sound is off: " + card.error);
        return;
    }
    output_ = std::move(card.output);
    driver_ = output_->driver();
    // The master volume is set before the voices start, so none begins at the mixer's previous
    // level.
    ApplyListenerVolume();
    // Voices keep the ids their sources already hold, so later SetVolume and Stop calls reach
    // them.
    for (const AudioVoice& voice : voices_) output_->Start(voice.id, voice.clip, voice.loop, voice.volume);
}

VoiceId AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    // Ids count up from 1, so 0 never matches a voice and can be passed to Stop or SetVolume
    // without effect.
    if (!clip) return 0;
    VoiceId id = nextVoiceId++;
    voices_.push_back({id, clip, loop, volume});
    recentPlays_.push_back({clip->name(), loop, volume});
    if (recentPlays_.size() > kRecentPlays) recentPlays_.pop_front();
    ++playCount_;
    if (output_) output_->Start(id, clip, loop, volume);
    return id;
}

std::vector<AudioVoice>::iterator AudioDevice::Find(VoiceId id) {
    return std::find_if(voices_.begin(), voices_.end(), [&](const AudioVoice& v) { return v.id == id; });
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
    auto it = Find(id);
    if (it == voices_.end()) return;
    // Stored even without an output, so a card that comes up later starts the voice at its latest
    // volume.
    it->volume = volume;
    if (output_) output_->SetVolume(id, volume);
}

void AudioDevice::Stop(VoiceId id) {
    auto it = Find(id);
    if (it == voices_.end()) return;
    voices_.erase(it);
    if (output_) output_->Stop(id);
}

void AudioDevice::ApplyListenerVolume() {
    if (output_) output_->SetMasterVolume(AudioListener::volume());
}

float AudioDevice::EffectiveVolume(const AudioVoice& voice) const {
    return voice.volume * AudioListener::volume();
}

}  // namespace grue
