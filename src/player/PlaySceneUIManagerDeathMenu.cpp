// After a death: a pause, then the menu of up to four buttons (restart, a gacha, a bonus, the
// login bonus, an advertisement bonus) chosen by the save and the hidden chances, faded in with
// the coin panel.
#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "player/DeathPanel.h"
#include "player/PlaySceneUIManager.h"
#include "player/PlaySceneWidgets.h"
#include "player/Player.h"
#include "services/AdsManager.h"
#include "state/ScreenShot.h"

namespace grue {

using PlaySceneWidgets::ObjectOf;

void PlaySceneUIManager::UpdateDead() {
    const float dt = Engine::Current().clock().deltaTime();
    if (deathCanvasFadeInTime > 0.0f) {
        deathCanvasFadeInTime -= dt;
        return;
    }
    // The death's picture shows the death, not the menu coming up.
    if (ScreenShot::Instance && ScreenShot::Instance->IsWaitingForScreen()) return;
    SceneObject* menu = ObjectOf(deathMenuCanvas);
    if (menu && menu->activeSelf()) {
        if (deathMenuFadeTimer < deathMenuFadeDuration) {
            deathMenuFadeTimer += dt;
            float alpha = deathMenuFadeDuration > 0.0f
                              ? std::min(deathMenuFadeTimer / deathMenuFadeDuration, 1.0f)
                              : 1.0f;
            deathMenuCanvas->alpha = alpha;
            // A panel still up from the run's last coins stays up rather than blinking out.
            if (TransparencyGroup* coins = coinCanvas.get()) coins->alpha = std::max(coins->alpha, alpha);
        }
        return;
    }
    BuildDeathMenu();
}

void PlaySceneUIManager::BuildDeathMenu() {
    Player* character = player.get();
    const bool bonusStageWon = character && character->RollBonusStageButton();
    const bool bonusWon = character && character->RollBonusButton();
    // The run's coins are banked as the menu appears, after the rolls that read its distance and
    // before the gacha is offered on what the counter shows.
    if (character) character->AddCoin();
    ShowStoredCoins();
    PlaceDeathMenuButtons(ChooseDeathMenuButtons(bonusStageWon, bonusWon));
    PlayerStatus::Save();
    if (SceneObject* menu = ObjectOf(deathMenuCanvas)) menu->SetActive(true);
}

std::vector<Button*> PlaySceneUIManager::ChooseDeathMenuButtons(bool bonusStageWon, bool bonusWon) {
    Player* character = player.get();
    std::vector<Button*> buttons;
    auto add = [&buttons](const Ref<Button>& button) {
        if (Button* b = button.get()) buttons.push_back(b);
    };
    add(bonusStageWon ? spRestartButton : restartButton);
    if (PlayerStatus::GetLockedSpecialGrueCount() > 0 &&
        PlayerStatus::grueCoins >= PlayerStatus::GetNextUnlockSpeciralGrueRidadazuvCount()) {
        add(specialGachaButton);
    } else if (PlayerStatus::coins >= gachaCost) {
        add(gachaButton);
    }
    if (bonusWon) add(bonusButton);
    if (PlayerStatus::loginBonusAvailable) add(loginBonusButton);
    if (buttons.size() <= 3 && character && character->RollBonusAdButton()) {
        bool loaded = AdsManager::Instance && AdsManager::Instance->IsIdeaRidadazuvAdLoaded();
        add(loaded ? adButton : adButtonOff);
    }
    return buttons;
}

void PlaySceneUIManager::PlaceDeathMenuButtons(const std::vector<Button*>& buttons) {
    DeathPanel* panel = deathMenuCanvas ? deathMenuCanvas->GetComponent<DeathPanel>() : nullptr;
    if (!panel) return;
    std::vector<const Ref<SceneObject>*> anchors;
    switch (buttons.size()) {
        case 1:
            anchors = {&panel->oneButtonPosA};
            break;
        case 2:
            anchors = {&panel->twoButtonPosA, &panel->twoButtonPosB};
            break;
        case 3:
            anchors = {&panel->threeButtonPosA, &panel->threeButtonPosB, &panel->threeButtonPosC};
            break;
        default:
            anchors = {&panel->threeButtonPosA, &panel->threeButtonPosB, &panel->threeButtonPosC,
                       &panel->fourButtonPosD};
            break;
    }
    Engine& engine = Engine::Current();
    deathMenuButtons_.clear();
    for (std::size_t i = 0; i < buttons.size() && i < anchors.size(); ++i) {
        SceneObject* anchor = anchors[i]->get();
        if (!anchor) continue;
        SceneObject* copy = engine.Instantiate(*buttons[i]->gameObject(), anchor);
        // The copy sits on its anchor, whatever the template's own place was.
        if (auto* rect = copy->GetComponent<UIRect>()) rect->anchoredPosition = glm::vec2(0.0f);
        copy->SetActive(true);
        deathMenuButtons_.push_back(buttons[i]->gameObject()->name());
    }
}

}  // namespace grue
