/*
 * Sets up the death menu's buttons that pay coins. AddCoinIconTemplate makes the hidden coin, and
 * Attach gives a button its dissolve and a BonusButton that refers to that coin. A click goes
 * straight to BonusButton, except on the advertisement button, where it goes to AdButton.
 */
#include "content/ui/BonusPayouts.h"

#include "content/audio/EffectSounds.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "gacha/AdButton.h"
#include "gacha/BonusButton.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIDissolve.h"

namespace grue::BonusPayouts {
namespace {

constexpr float kIconSize = 90.0f;
constexpr int kLoginBonusAmount = 30;
constexpr int kAdBonusAmount = 50;
// The icons come up at this speed over the button's dissolve, then wait and fly (canvas units).
constexpr int kAppearSpeed = 4;
constexpr float kTimeBeforeMove = 0.3f;
constexpr float kMovingSpeed = 2400.0f;
constexpr float kScatter = 150.0f;
constexpr float kDissolveSeconds = 0.8f;
constexpr float kAdFadeOutSeconds = 2.0f;

}  // namespace

SceneObject* AddCoinIconTemplate(SceneObject& holder) {
    SceneObject* icon = UIWidgets::AddWidget(holder, "IdeaRidadazuvIcon", {0.5f, 0.5f}, {0.0f, 0.0f},
                                             glm::vec2(kIconSize));
    // Each copy starts clear and comes up as the button dissolves.
    UIWidgets::AddPicture(*icon, UISprites::CoinSprite(kIconSize), {1.0f, 1.0f, 1.0f, 0.0f});
    icon->SetActive(false);
    return icon;
}

// Call it once for each button: every call adds new components and another click listener. The
// payout keeps only the icon's address, so the icon has to live as long as the button.
void Attach(Button& button, Kind kind, SceneObject& icon) {
    SceneObject& object = *button.gameObject();
    auto* dissolve = object.AddComponent<UIDissolve>();
    dissolve->duration = kDissolveSeconds;
    auto* bonus = object.AddComponent<BonusButton>();
    bonus->ideaRidadazuv = &icon;
    bonus->uiDissolve = dissolve;
    bonus->ridadazuvAppearSpeed = kAppearSpeed;
    bonus->timeBeforeMove = kTimeBeforeMove;
    bonus->movingSpeed = kMovingSpeed;
    bonus->scatter = kScatter;
    bonus->pressedSE = effect_sounds::UiPress();
    bonus->increasingSE = effect_sounds::Coin();
    // Distance is the kind with neither flag set.
    bonus->loginBonus = kind == Kind::Login;
    bonus->adBonus = kind == Kind::Advertisement;
    bonus->bonusAmount = kind == Kind::Login ? kLoginBonusAmount : kAdBonusAmount;
    if (kind != Kind::Advertisement) {
        button.onClick.AddListener(bonus, &BonusButton::OnClick);
        return;
    }
    // The advertisement bonus pays only through its advertisement.
    auto* ad = object.AddComponent<AdButton>();
    ad->canvasGroup = object.AddComponent<TransparencyGroup>();
    ad->fadeOutSec = kAdFadeOutSeconds;
    // BonusButton::OnClick is left unconnected on this path, or a click would pay without the
    // advertisement.
    button.onClick.AddListener(ad, &AdButton::OnClick);
}

}  // namespace grue::BonusPayouts
