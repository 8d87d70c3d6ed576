#include "gacha/RestartButton.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"
#include "services/AdsManager.h"
#include "state/PlayerStatus.h"

namespace grue {

void RestartButton::OnClick() {
    Log::Message("Restart!");
    if (clicked) return;
    AdsManager* ads = AdsManager::Instance;
    // Only an interstitial that really shows holds the restart back; one that fails to show would
    // otherwise leave the player on the death menu with a button that no longer does anything.
    if (ads && ads->IsInterstitialAdLoaded() && Engine::Current().random().Value() < adProb &&
        ads->ShowInterstitialAd()) {
        clicked = true;
        return;
    }
    if (bonusMode) PlayerStatus::bonusMode = true;
    clicked = true;
    SceneLoadUtil::LoadScene(kPlayScene, SceneLoad::LoadType::Movie);
}

void RestartButton::Update() {
    AdsManager* ads = AdsManager::Instance;
    if (!clicked || !ads || !ads->IsInterstitialAdShowed()) return;
    bonusMode = true;
    if (PlaySceneUIManager::Instance) PlaySceneUIManager::Instance->CrossFadeRestartButton(gameObject());
}

}  // namespace grue
