// The title sequence: the studio's emblem fades out, the game's logo fades in, then the whole
// title fades away over the home screen (or over the gacha scene on a first launch).
#include <algorithm>

#include "effects/SoundManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/SceneNames.h"

namespace grue {
namespace {

// Counts a wait down; true while it lasts.
bool Waiting(float& seconds, float dt) {
    if (seconds <= 0.0f) return false;
    seconds -= dt;
    return true;
}

}  // namespace

SceneObject* PlaySceneUIManager::TitleParent() const {
    TransparencyGroup* title = titleCanvas.get();
    if (!title) return nullptr;
    SceneObject* object = title->gameObject();
    return object->parent() ? object->parent() : object;
}

void PlaySceneUIManager::UpdateInit() {
    Engine& engine = Engine::Current();
    // The title plays silently; the music fades in as it goes.
    AudioListener::SetVolume(0.0f);
    PlayerStatus::playable = false;
    SceneManager& scenes = engine.scenes();
    if (PlayerStatus::playerSkins.empty() && !gachaLoadStarted_ && scenes.activeSceneName() != kGachaScene) {
        gachaLoadStarted_ = true;
        scenes.LoadScene(kGachaScene);
    }

    const float dt = engine.clock().deltaTime();
    TransparencyGroup* company = companyLogo.get();
    TransparencyGroup* game = gameLogo.get();
    TransparencyGroup* title = titleCanvas.get();
    if (Waiting(companyLogoFadeOutTime, dt)) return;
    if (company && company->alpha > 0.0f) {
        company->alpha = std::max(0.0f, company->alpha - dt * companyLogoFadeOutSpeed);
        return;
    }
    if (Waiting(gameLogoFadeInTime, dt)) return;
    if (game && game->alpha < 1.0f) {
        game->alpha = std::min(1.0f, game->alpha + dt * gameLogoFadeInSpeed);
        return;
    }
    if (Waiting(gameLogoFadeOutTime, dt)) return;
    if (title && title->alpha > 0.0f) {
        if (!bgmFadeStarted_ && SoundManager::Instance) SoundManager::Instance->FadeInBGM();
        bgmFadeStarted_ = true;
        title->alpha = std::max(0.0f, title->alpha - dt * gameLogoFadeOutSpeed);
        return;
    }
    FinishTitle();
}

void PlaySceneUIManager::FinishTitle() {
    Engine& engine = Engine::Current();
    AudioListener::SetVolume(PlayerStatus::optionData.volume);
    if (!PlayerStatus::playerSkins.empty()) {
        PlayerStatus::playStatus = PlayStatus::Home;
    } else {
        // The gacha scene takes over; the title's work is done.
        PlayerStatus::playStatus = PlayStatus::Gacha;
        if (SceneObject* title = TitleParent()) engine.Destroy(title);
        engine.Destroy(gameObject());
    }
    PlayerStatus::playable = true;
}

}  // namespace grue
