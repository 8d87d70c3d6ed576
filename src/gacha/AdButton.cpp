/*
 * Starts a rewarded advertisement on a click and hands out its reward once it has been shown.
 * OnClick and Update both branch on the play status, so the same code serves the gacha and the
 * death menu. OnClick only sets clicked; Update then polls the advertisement manager until it
 * reports the advertisement as shown, pays if a reward is available and starts the matching fade.
 */
#include "gacha/AdButton.h"

#include <algorithm>

#include "gacha/BonusButton.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/TransparencyGroup.h"
#include "services/AdsManager.h"
#include "state/PlayerStatus.h"

namespace grue {

void AdButton::OnClick() {
    Log::Message("Bonus!");
    AdsManager* ads = AdsManager::Instance;
    if (!ads || clicked) return;
    // Without a loaded advertisement the manager asks for one and the button stays pressable.
    if (PlayerStatus::playStatus == PlayStatus::Gacha) {
        if (ads->WatchGrueRidadazuvAd()) clicked = true;
    } else if (PlayerStatus::playStatus == PlayStatus::Dead) {
        if (ads->WatchIdeaRidadazuvAd()) clicked = true;
    }
}

void AdButton::Update() {
    AdsManager* ads = AdsManager::Instance;
    if (!clicked || !ads) return;
    if (PlayerStatus::playStatus == PlayStatus::Gacha) {
        if (!ads->IsGrueRidadazuvAdShowed()) return;
        if (ads->IsGrueRidadazuvRewardAvailable()) {
            if (duplicatedGrueRidadazuv) duplicatedGrueRidadazuv();
            // The gacha goes back to the play scene itself once its payout is shown.
            if (fadeOutGachaAdCanvas) fadeOutGachaAdCanvas(false);
        } else if (fadeOutGachaAdCanvas) {
            fadeOutGachaAdCanvas(true);
        }
    } else if (PlayerStatus::playStatus == PlayStatus::Dead) {
        if (!ads->IsIdeaRidadazuvAdShowed()) return;
        if (ads->IsIdeaRidadazuvRewardAvailable()) {
            if (auto* bonus = GetComponent<BonusButton>()) bonus->OnClick();
        }
        FadeOutAdCanvas();
    }
}

void AdButton::FadeOutAdCanvas() {
    StartCoroutine(FadeOut());
}

Routine AdButton::FadeOut() {
    // At the default 2 s, alpha is 0.75 after 0.5 s. The loop stops short of alpha 0, which the
    // write after it sets; a length of 0 skips the loop and its division altogether.
    for (float t = 0.0f; t < fadeOutSec; t += Engine::Current().clock().deltaTime()) {
        if (TransparencyGroup* group = canvasGroup.get()) group->alpha = 1.0f - std::clamp(t / fadeOutSec, 0.0f, 1.0f);
        co_await Wait::Frame();
    }
    if (TransparencyGroup* group = canvasGroup.get()) group->alpha = 0.0f;
}

}  // namespace grue
