#include "platform/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace grue {
namespace {

constexpr int kChunkSize = 1024;  // samples per mix: about 23 ms of latency

// Starts SDL's audio and opens the mixer on it; a failure leaves SDL's audio as it was.
bool OpenMixer(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, 1, kChunkSize, nullptr, 0) == 0) return true;
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& error) {
    if (!OpenMixer(error)) {
        // A machine without a sound card: SDL does not fall back by itself, so start its audio
        // again on the dummy driver, which consumes the mix in real time and plays it nowhere.
        // The hint is for this attempt only; a later open tries the system's driver again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyError;
        bool opened = OpenMixer(dummyError);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            error += "; dummy driver: " + dummyError;
            return nullptr;
        }
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    auto output = std::unique_ptr<MixerOutput>(new MixerOutput(driver ? driver : ""));
    Mix_AllocateChannels(kChannels);
    return output;
}

MixerOutput::MixerOutput(std::string driver) : driver_(std::move(driver)), channelVoice_(kChannels, 0) {}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerOutput::ChunkOf(const std::shared_ptr<AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(clip->pcm().data()));
    Mix_Chunk* chunk =
        Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->pcm().size() * sizeof(std::int16_t)));
    if (chunk) chunks_.emplace(clip.get(), Chunk{clip, chunk});
    return chunk;
}

int MixerOutput::ChannelOf(VoiceId id) const {
    for (int c = 0; c < kChannels; ++c) {
        if (channelVoice_[c] == id) return Mix_Playing(c) ? c : -1;
    }
    return -1;
}

void MixerOutput::Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (clip->pcm().empty()) return;
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;
    channelVoice_[channel] = id;
    Mix_Volume(channel, MixerVolume(volume));
}

void MixerOutput::SetVolume(VoiceId id, float volume) {
    if (int channel = ChannelOf(id); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerOutput::Stop(VoiceId id) {
    int channel = ChannelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

void MixerOutput::SetMasterVolume(float volume) {
    Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace grue
