#include "effects/SoundManager.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SurvivingInstance.h"
#include "state/PlayerStatus.h"
#include "world/TerrainGenerator.h"

namespace grue {

SoundManager* SoundManager::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { SoundManager::Instance = nullptr; });

float FrameTime() {
    return Engine::Current().clock().deltaTime();
}

// The screens whose music comes back by itself once the previous scene's has faded out.
bool StatusWantsMusic(PlayStatus status) {
    return status == PlayStatus::Home || status == PlayStatus::Skin || status == PlayStatus::Gacha ||
           status == PlayStatus::Photo;
}

}  // namespace

void SoundManager::Start() {
    sceneLoadedListener_ = Engine::Current().scenes().AddLoadedListener(
        [this](const std::string& name) { OnSceneLoaded(name); });
    // Before the strip exists there is no theme to take the ambience from.
    SoundSource* bgm = bgmPlayer.get();
    if (bgm && !bgm->clip() && TerrainGenerator::Instance) {
        bgm->SetClip(TerrainGenerator::Instance->GetTerrainPatternEnvSE());
    }
    ClaimSurvivingInstance(*this, Instance);
}

void SoundManager::Update() {
    // A copy waiting for its removal at the end of this frame stays quiet.
    if (Instance != this) return;
    SoundSource* bgm = bgmPlayer.get();
    if (bgm && StatusWantsMusic(PlayerStatus::playStatus) && bgm->volume() == 0.0f) FadeInBGM();
}

void SoundManager::OnDestroy() {
    if (sceneLoadedListener_ != 0) Engine::Current().scenes().RemoveLoadedListener(sceneLoadedListener_);
    ReleaseInstance(*this, Instance);
}

void SoundManager::PlaySE(std::shared_ptr<AudioClip> clip, float delay) {
    if (delay == 0.0f) {
        if (SoundSource* se = sePlayer.get()) se->PlayOneShot(clip);
        return;
    }
    StartCoroutine(PlaySEOnDelay(std::move(clip), delay));
}

Routine SoundManager::PlaySEOnDelay(std::shared_ptr<AudioClip> clip, float delay) {
    co_await Wait::Seconds(delay);
    if (SoundSource* se = sePlayer.get()) se->PlayOneShot(clip);
}

void SoundManager::FadeInBGM() {
    StartCoroutine(FadeInBGMRoutine());
}

Routine SoundManager::FadeInBGMRoutine() {
    float t = 0.0f;
    if (SoundSource* bgm = bgmPlayer.get(); bgm && !bgm->isPlaying()) bgm->Play();
    while (t < bgmFadeInTime) {
        SoundSource* bgm = bgmPlayer.get();
        if (!bgm) co_return;
        bgm->SetVolume(std::clamp(t / bgmFadeInTime, 0.0f, 1.0f) * bgmMaxVolume);
        t += FrameTime();
        co_await Wait::Frame();
    }
    if (SoundSource* bgm = bgmPlayer.get()) bgm->SetVolume(bgmMaxVolume);
}

void SoundManager::ChangeBGM(std::shared_ptr<AudioClip> clip) {
    if (SoundSource* bgm = bgmPlayer.get()) bgm->SetClip(std::move(clip));
}

void SoundManager::OnSceneLoaded(const std::string& sceneName) {
    StartCoroutine(FadeOutAndSwitchBGM(sceneName));
}

Routine SoundManager::FadeOutAndSwitchBGM(std::string sceneName) {
    // A copy that removed itself has no BGM source left and leaves the music alone.
    if (!bgmPlayer) co_return;
    // A screen that wants its music but is left before the old music has faded out (a quick
    // restart's run starting at once) never gets to start it: the switch below does.
    const bool musicWanted = StatusWantsMusic(PlayerStatus::playStatus);
    float t = 0.0f;
    while (t < bgmFadeOutTime) {
        SoundSource* bgm = bgmPlayer.get();
        if (!bgm) co_return;
        bgm->SetVolume(bgmMaxVolume * (1.0f - std::clamp(t / bgmFadeOutTime, 0.0f, 1.0f)));
        t += FrameTime();
        co_await Wait::Frame();
    }
    SoundSource* bgm = bgmPlayer.get();
    if (!bgm) co_return;
    bgm->SetVolume(0.0f);
    bgm->Stop();
    // The music stays stopped at volume 0 until a fade-in starts the new clip.
    if (sceneName == "PlayScene") {
        if (TerrainGenerator::Instance) ChangeBGM(TerrainGenerator::Instance->GetTerrainPatternEnvSE());
    } else if (sceneName == "SkinScene") {
        ChangeBGM(skinSceneBGM);
    } else if (sceneName == "Gacha_Timeline") {
        ChangeBGM(gachaSceneBGM);
    } else if (sceneName == "PhotoScene") {
        ChangeBGM(photoSceneBGM);
    }
    if (musicWanted && PlayerStatus::playStatus == PlayStatus::Playing) FadeInBGM();
}

}  // namespace grue
