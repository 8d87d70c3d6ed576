#include "content/ui/PlayHud.h"

#include "content/ui/BonusPayouts.h"
#include "content/ui/DeathMenuMessage.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "gacha/RestartButton.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/DeathPanel.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/GachaButton.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Over the home screen, under the options and the title.
constexpr int kSortOrder = 10;
constexpr glm::vec2 kButtonSize{680.0f, 160.0f};
constexpr float kLabelSize = 64.0f;
// The rows of the menu's buttons, as fractions of the screen's height from the bottom.
constexpr float kRowTop = 0.5f;
constexpr float kRowStep = 0.085f;
// A restart's chance of showing an interstitial first, when one is loaded.
constexpr float kInterstitialChance = 0.3f;
constexpr float kCoinIconSize = 110.0f;
constexpr glm::vec2 kCardSize{960.0f, 420.0f};
constexpr float kScoreSize = 120.0f;
// Thick enough to read the distance over white cars and pale water alike.
constexpr float kScoreOutline = 7.0f;

SceneObject* AddAnchor(SceneObject& menu, const char* name, int row) {
    return AddWidget(menu, name, {0.5f, kRowTop - kRowStep * static_cast<float>(row)}, {0.0f, 0.0f},
                     kButtonSize);
}

void AddAnchors(SceneObject& menu, DeathPanel& panel) {
    // One button sits in the second row; two share the first two; three fill three rows and a
    // fourth goes under them.
    panel.oneButtonPosA = AddAnchor(menu, "OneButtonPosA", 1);
    panel.twoButtonPosA = AddAnchor(menu, "TwoButtonPosA", 0);
    panel.twoButtonPosB = AddAnchor(menu, "TwoButtonPosB", 1);
    panel.threeButtonPosA = AddAnchor(menu, "ThreeButtonPosA", 0);
    panel.threeButtonPosB = AddAnchor(menu, "ThreeButtonPosB", 1);
    panel.threeButtonPosC = AddAnchor(menu, "ThreeButtonPosC", 2);
    panel.fourButtonPosD = AddAnchor(menu, "FourButtonPosD", 3);
}

Button* AddTemplate(SceneObject& holder, const char* name, const ButtonLook& look, const char* textCode) {
    Button* button =
        AddLabelledButton(holder, name, {0.5f, 0.5f}, {0.0f, 0.0f}, kButtonSize, look, textCode, kLabelSize);
    button->gameObject()->SetActive(false);
    return button;
}

Button* AddRestartTemplate(SceneObject& holder, const char* name, const ButtonLook& look,
                           const char* textCode, bool bonusMode) {
    Button* button = AddTemplate(holder, name, look, textCode);
    auto* restart = button->gameObject()->AddComponent<RestartButton>();
    restart->bonusMode = bonusMode;
    restart->adProb = kInterstitialChance;
    button->onClick.AddListener(restart, &RestartButton::OnClick);
    return button;
}

Button* AddGachaTemplate(SceneObject& holder, const char* name, const ButtonLook& look, const char* textCode,
                         bool special) {
    Button* button = AddTemplate(holder, name, look, textCode);
    auto* gacha = button->gameObject()->AddComponent<GachaButton>();
    gacha->specialGacha = special;
    button->onClick.AddListener(gacha, &GachaButton::OnClick);
    return button;
}

// The buttons the menu may offer, kept hidden: the menu places copies of them.
void AddButtonTemplates(SceneObject& menu, PlaySceneUIManager& manager) {
    SceneObject* holder = AddFill(menu, "ButtonTemplates");
    manager.restartButton =
        AddRestartTemplate(*holder, "RestartButton", UIPalette::kSunButton, "btn_restart", false);
    manager.spRestartButton =
        AddRestartTemplate(*holder, "SpRestartButton", UIPalette::kCoralButton, "btn_sp_restart", true);
    manager.gachaButton =
        AddGachaTemplate(*holder, "GachaButton", UIPalette::kGrapeButton, "btn_gacha", false);
    manager.specialGachaButton =
        AddGachaTemplate(*holder, "SpecialGachaButton", UIPalette::kGrapeButton, "btn_special_gacha", true);
    SceneObject* coin = BonusPayouts::AddCoinIconTemplate(*holder);
    manager.bonusButton = AddTemplate(*holder, "BonusButton", UIPalette::kMintButton, "btn_bonus");
    BonusPayouts::Attach(*manager.bonusButton, BonusPayouts::Kind::Distance, *coin);
    manager.adButton = AddTemplate(*holder, "AdButton", UIPalette::kSkyButton, "btn_ad_bonus");
    BonusPayouts::Attach(*manager.adButton, BonusPayouts::Kind::Advertisement, *coin);
    manager.adButtonOff = AddTemplate(*holder, "AdButtonOff", UIPalette::kChoiceButton, "btn_ad_bonus");
    manager.adButtonOff->interactable = false;
    manager.loginBonusButton =
        AddTemplate(*holder, "LoginBonusButton", UIPalette::kMintButton, "btn_login_bonus");
    BonusPayouts::Attach(*manager.loginBonusButton, BonusPayouts::Kind::Login, *coin);
}

void AddDeathMenu(SceneObject& root, PlaySceneUIManager& manager) {
    SceneObject* menu = AddFill(root, "DeathMenuCanvas");
    auto* group = menu->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    auto* panel = menu->AddComponent<DeathPanel>();
    // The game stays visible behind the menu, dimmed, and nothing behind it can be pressed.
    AddPicture(*AddFill(*menu, "Dim"), {}, UIPalette::kDim, true);
    // The headline sits on a card of its own, readable over any floor.
    SceneObject* card = AddWidget(*menu, "DeathCard", {0.5f, 0.7f}, {0.0f, 0.0f}, kCardSize);
    AddPicture(*card, UISprites::PanelSprite(UIPalette::kNight, kCardSize, 60.0f));
    SceneObject* message = AddFill(*card, "DeathMessage", 40.0f);
    Text* words = AddText(*message, 64.0f, UIPalette::kCream);
    words->wrap = true;
    message->AddComponent<DeathMenuMessage>();
    AddAnchors(*menu, *panel);
    AddButtonTemplates(*menu, manager);
    menu->SetActive(false);
    manager.deathMenuCanvas = group;
}

// The coin counter: the buttons that pay coins fly their icons to its "IdeaRidadazuvImage".
void AddCoinPanel(SceneObject& root, PlaySceneUIManager& manager) {
    SceneObject* panel = AddWidget(root, "CoinPanel", {1.0f, 1.0f}, {-40.0f, -260.0f}, {360.0f, 140.0f});
    auto* group = panel->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    AddPicture(*panel, UISprites::PanelSprite(UIPalette::kNight, {360.0f, 140.0f}, 70.0f));
    SceneObject* icon =
        AddWidget(*panel, "IdeaRidadazuvImage", {0.0f, 0.5f}, {20.0f, 0.0f}, glm::vec2(kCoinIconSize));
    AddPicture(*icon, UISprites::CoinSprite(kCoinIconSize));
    SceneObject* count = AddWidget(*panel, "CoinText", {1.0f, 0.5f}, {-30.0f, 0.0f}, {200.0f, 100.0f});
    manager.coinText = AddText(*count, 72.0f, UIPalette::kSun, TextAnchor::MiddleRight);
    manager.coinCanvas = group;
}

}  // namespace

std::shared_ptr<SceneObject> BuildPlayHud(PlaySceneUIManager& manager) {
    auto root = MakeCanvas("PlayHUD", kSortOrder);
    SceneObject* score = AddWidget(*root, "ScoreText", {0.5f, 1.0f}, {0.0f, -140.0f}, {800.0f, 160.0f});
    manager.scoreText = AddText(*score, kScoreSize, UIPalette::kWhite);
    manager.scoreText->outlineColor = UIPalette::kInk;
    manager.scoreText->outlineWidth = kScoreOutline;
    AddDeathMenu(*root, manager);
    AddCoinPanel(*root, manager);
    return root;
}

}  // namespace grue
