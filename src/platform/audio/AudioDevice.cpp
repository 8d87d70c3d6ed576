#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/MixerOutput.h"
#include "platform/core/Log.h"

namespace grue {
namespace {

AudioDevice* current = nullptr;
// Ids stay unique across devices, so a source holding a voice of a closed device stops nothing.
VoiceId nextVoiceId = 1;

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    std::string error;
    auto output = MixerOutput::Open(error);
    if (!output) {
        Log::Warning("Sound is off: " + error);
        return OpenSilent();
    }
    std::string driver = output->driver();
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(output), std::move(driver)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenSilent() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(nullptr, ""));
}

AudioDevice* AudioDevice::Current() {
    return current;
}

AudioDevice::AudioDevice(std::unique_ptr<MixerOutput> output, std::string driver)
    : output_(std::move(output)), driver_(std::move(driver)) {
    if (current) throw std::logic_error("Only one sound device may be open at a time");
    current = this;
    ApplyListenerVolume();
}

AudioDevice::~AudioDevice() {
    // The mixer closes with the output, after which no voice may sound.
    output_.reset();
    current = nullptr;
}

VoiceId AudioDevice::Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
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
