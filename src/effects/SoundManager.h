#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace grue {

class AudioClip;

// Owns the game's two sound sources: the background music and ambience (BGM) and the effects
// (SE). It plays effects at once or after a delay, fades the BGM in when a screen wants it, and on
// every scene change fades the BGM out, stops it and picks the new scene's clip. The first manager
// survives scene loads; the copies that reloaded scenes bring remove themselves.
class SoundManager : public Cloneable<SoundManager> {
public:
    Ref<SoundSource> bgmPlayer;
    Ref<SoundSource> sePlayer;    // effects are one-shots here, so they overlap
    float bgmFadeInTime = 0.0f;   // seconds
    float bgmFadeOutTime = 0.0f;  // seconds, at a scene change
    float bgmMaxVolume = 0.0f;    // 0 to 1, after a fade-in
    std::shared_ptr<AudioClip> skinSceneBGM;
    std::shared_ptr<AudioClip> gachaSceneBGM;
    std::shared_ptr<AudioClip> photoSceneBGM;

    static SoundManager* Instance;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // A missing clip plays nothing.
    void PlaySE(std::shared_ptr<AudioClip> clip, float delay);
    void FadeInBGM();
    // Sets the BGM clip without starting or stopping the music.
    void ChangeBGM(std::shared_ptr<AudioClip> clip);
    SoundSource* GetSEPlayer() const { return sePlayer.get(); }
    void OnSceneLoaded(const std::string& sceneName);

private:
    Routine PlaySEOnDelay(std::shared_ptr<AudioClip> clip, float delay);
    Routine FadeInBGMRoutine();
    Routine FadeOutAndSwitchBGM(std::string sceneName);

    int sceneLoadedListener_ = 0;
};

}  // namespace grue
