#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace grue {

class AudioClip;

// A component that plays sounds: one main clip (played, looped, stopped) plus any number of
// one-shots that overlap each other and the main clip. Whether a sound is still playing is judged
// by the game clock, so a headless run and a run with speakers agree on it.
class SoundSource : public Cloneable<SoundSource> {
public:
    SoundSource() = default;
    // A copy takes the settings, not the sounds playing on the original.
    SoundSource(const SoundSource& other);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the main clip; it plays from the next Play().
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    // Takes effect at the next Play().
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // 0 to 1; applies at once to everything playing on this source.
    void SetVolume(float volume);

    // Restarts the main clip from its beginning; nothing without a clip.
    void Play();
    // Plays the main clip once the delay has passed (Play and Stop cancel it).
    void PlayDelayed(float delay);
    // Stops the main clip and the one-shots.
    void Stop();
    bool isPlaying() const;
    // Plays a clip once over whatever else plays here; `volumeScale` multiplies the source's volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

    void Update() override;
    void OnDisable() override;

private:
    struct Voice {
        VoiceId id;  // 0 when no device was open
        double startTime;
        float length;
        bool loop;
        float volumeScale;
        bool PlayingAt(double time) const { return loop || time - startTime < length; }
    };

    Voice StartVoice(const std::shared_ptr<AudioClip>& clip, bool loop, float volumeScale);
    static void StopVoice(const Voice& voice);
    void StopMain();
    void CancelDelayedPlay();
    void DropFinishedOneShots();
    Routine PlayAfter(float delay);

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    RoutineId delayedPlay_ = 0;
};

}  // namespace grue
