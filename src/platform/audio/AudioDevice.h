#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace grue {

class AudioClip;
class MixerOutput;

using VoiceId = std::uint64_t;

// A clip sounding on the output, started by a sound source.
struct AudioVoice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1.0f;  // the source's volume (times the one-shot's scale), before the listener's
};

// One start of a clip, as a test or a report sees it.
struct PlayRecord {
    std::string clip;
    bool loop = false;
    float volume = 1.0f;
};

// The game's sound output. The window opens the sound card (SDL's dummy driver stands in when
// there is none); headless runs and tests open a silent device, which mixes nothing but keeps the
// same account of what sounds, so the game behaves the same with or without speakers. At most one
// device is open at a time; sound sources reach it through `Current()` and play silently without.
//
// Opening a card can take a tenth of a second (more without one, while the system's driver gives
// up), so the window opens it on a worker: the device keeps its account meanwhile, and once the
// card is up every voice still sounding starts on it. Loops (the music, the theme's ambience) so
// play from their top; one-shots play late by the card's opening time; voices stopped or finished
// before then are never heard.
class AudioDevice {
public:
    // Recent starts kept for inspection; older ones are only counted.
    static constexpr std::size_t kRecentPlays = 256;

    // Never fails: without any usable driver the device is silent (and says why in the log).
    static std::unique_ptr<AudioDevice> Open();
    // As Open, but the card opens on a worker; `TakeOpenedCard` puts it to use.
    static std::unique_ptr<AudioDevice> OpenInBackground();
    static std::unique_ptr<AudioDevice> OpenSilent();
    static AudioDevice* Current();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool silent() const { return output_ == nullptr; }
    // The card is still being opened on the worker.
    bool opening() const { return opening_.valid(); }
    // Puts the card to use once the worker has opened it (a moment's check otherwise): called once
    // a frame by the window, before the frame's sounds start.
    void TakeOpenedCard();
    // Waits for the worker, then as TakeOpenedCard.
    void WaitForCard();
    // The SDL audio driver in use ("alsa", "pulseaudio", "dummy", "disk"...); empty when silent.
    const std::string& driver() const { return driver_; }

    // 0 (nothing plays) without a clip.
    VoiceId Start(const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
    void SetVolume(VoiceId id, float volume);
    // Unknown or finished voices are ignored.
    void Stop(VoiceId id);
    // The listener's volume changed: every voice follows at once.
    void ApplyListenerVolume();

    // Voices sounding now, oldest first. Sources drop their finished voices each frame.
    const std::vector<AudioVoice>& voices() const { return voices_; }
    // What a voice really sounds at: its volume times the listener's.
    float EffectiveVolume(const AudioVoice& voice) const;
    const std::deque<PlayRecord>& recentPlays() const { return recentPlays_; }
    std::size_t playCount() const { return playCount_; }

private:
    // What opening the card gave: the output, or why there is none.
    struct OpenedCard {
        std::unique_ptr<MixerOutput> output;
        std::string error;
    };

    AudioDevice();
    static OpenedCard OpenCard();
    void UseCard(OpenedCard card);
    std::vector<AudioVoice>::iterator Find(VoiceId id);

    std::future<OpenedCard> opening_;
    std::unique_ptr<MixerOutput> output_;
    std::string driver_;
    std::vector<AudioVoice> voices_;
    std::deque<PlayRecord> recentPlays_;
    std::size_t playCount_ = 0;
};

}  // namespace grue
