#include "scenes/SceneLoad.h"

#include "effects/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// Colour components are written as whole channel values: above 1 counts as full.
const glm::vec4 kMovieColor(255.0f, 255.0f, 255.0f, 0.0f);
const glm::vec4 kFadeColor(0.0f, 0.0f, 0.0f, 0.0f);

}  // namespace

void SceneLoad::TargetSceneName(const std::string& sceneName) {
    targetSceneName = sceneName;
    covering_ = true;
    // A new transition owns the overlay: the timers of an earlier one must not fade it out early.
    StopAllCoroutines();
    if (type == LoadType::Movie) {
        if (image) image->color = kMovieColor;
        StartCoroutine(MovieLoad());
        if (SoundManager::Instance) SoundManager::Instance->PlaySE(movieLoadSE, 0.0f);
    } else {
        if (image) image->color = kFadeColor;
        StartCoroutine(NormalLoad());
    }
    if (animator) animator->Play(kFadeInState);
}

Routine SceneLoad::NormalLoad() {
    PlayerStatus::playable = false;
    co_await Wait::Seconds(normalLoadFadeInSec);
    ReplaceScene(normalLoadFadeOutSec);
}

Routine SceneLoad::MovieLoad() {
    PlayerStatus::playable = false;
    if (videoPlayer) videoPlayer->PlayMovie();
    co_await Wait::Seconds(movieLoadFadeInSec);
    ReplaceScene(movieLoadFadeOutSec);
}

void SceneLoad::ReplaceScene(float fadeOutSec) {
    PlayerStatus::playStatus = playStatus;
    Engine::Current().scenes().LoadScene(targetSceneName);
    StartCoroutine(CallAfter(fadeOutSec, &SceneLoad::FadeOut));
    StartCoroutine(CallAfter(kMovieStopDelay, &SceneLoad::Destroy));
}

Routine SceneLoad::CallAfter(float seconds, void (SceneLoad::*call)()) {
    co_await Wait::Seconds(seconds);
    (this->*call)();
}

void SceneLoad::Update() {
    if (covering_) Engine::Current().input().Clear();
}

void SceneLoad::ChangeToPlayable() {
    // The event comes in the middle of a frame: what arrived under the overlay goes with it.
    if (covering_) Engine::Current().input().Clear();
    covering_ = false;
    // A first launch becomes playable by its own route once the first skin is drawn.
    if (!PlayerStatus::playerSkins.empty()) PlayerStatus::playable = true;
}

void SceneLoad::FadeOut() {
    if (animator) animator->Play(kFadeOutState);
}

void SceneLoad::Destroy() {
    if (videoPlayer) videoPlayer->StopMovie();
}

}  // namespace grue
