#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace grue {

// The sound card behind an open `AudioDevice`: SDL_mixer channels playing the clips' samples.
class MixerOutput {
public:
    // Channels mixed at once; a start beyond them stays silent.
    static constexpr int kChannels = 32;

    // Null (and why, in `error`) when neither the system's driver nor the dummy one opens.
    static std::unique_ptr<MixerOutput> Open(std::string& error);

    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    const std::string& driver() const { return driver_; }

    void Start(VoiceId id, const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    void SetVolume(VoiceId id, float volume);
    void Stop(VoiceId id);
    void SetMasterVolume(float volume);

private:
    // A chunk only points at its clip's samples, so the clip is kept as long as the chunk.
    struct Chunk {
        std::shared_ptr<AudioClip> clip;
        Mix_Chunk* chunk;
    };

    explicit MixerOutput(std::string driver);
    Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip);
    // The channel playing the voice, or -1 once it has finished.
    int ChannelOf(VoiceId id) const;

    std::string driver_;
    std::vector<VoiceId> channelVoice_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
};

}  // namespace grue
