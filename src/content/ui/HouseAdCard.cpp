/*
 * Shows one advertisement at a time on a card and reports back to it how the showing went. The
 * surviving HouseAdCard subscribes to card requests in Awake; a request leads to Show, Update then
 * runs the countdown down and announces its end, and Close ends the showing. The held showing_ is
 * the central state: while it is null no card is up and Update does nothing.
 */
#include "content/ui/HouseAdCard.h"

#include <cmath>
#include <string>

#include "content/ui/SkinPortrait.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/locale/Localization.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "state/GameEnums.h"

namespace grue {

HouseAdCard* HouseAdCard::Instance = nullptr;

namespace {

using namespace UIWidgets;

const GlobalReset resetInstance([] { HouseAdCard::Instance = nullptr; });

// Over every screen of the game, under the loading screen.
constexpr int kSortOrder = 1000;
constexpr glm::vec2 kPortraitSize{300.0f, 400.0f};
constexpr int kPortraitVoxel = 8;
// Measured from centre to centre, so portraits 300 wide stand 40 apart.
constexpr float kPortraitGap = 340.0f;
constexpr glm::vec2 kCloseSize{520.0f, 150.0f};
constexpr float kTitleSize = 84.0f;
constexpr float kBodySize = 56.0f;
inline const glm::vec4 kTestRed{0.9f, 0.2f, 0.2f, 1.0f};

std::string Localized(const char* code, int argument) {
    return FormatLocalized(LocalizationUtil::GetLocalizationString(code), {argument});
}

}  // namespace

void HouseAdCard::Awake() {
    // A copy that fails to claim the place leaves before subscribing. Its subscription_ stays 0,
    // which tells OnDestroy that there is nothing to undo.
    if (!ClaimSurvivingInstance(*this, Instance)) return;
    // The callback captures this, so the subscription must not outlive the component; OnDestroy
    // ends it.
    subscription_ = HouseAdScreens::CardRequested().Subscribe(
        [this](std::shared_ptr<HouseAdShowing> showing) { Show(std::move(showing)); });
}

void HouseAdCard::OnDestroy() {
    // Only the claiming screen subscribed; a global reset may already have cleared Instance.
    if (subscription_ != 0) HouseAdScreens::CardRequested().Unsubscribe(subscription_);
    // A card is never left on the screen: the advertisement counts as closed.
    if (showing_) showing_->Close();
    ReleaseInstance(*this, Instance);
}

void HouseAdCard::Show(std::shared_ptr<HouseAdShowing> showing) {
    // One card at a time: an earlier one still up is closed for nothing.
    if (showing_) showing_->Close();
    // Comes after closing the earlier showing, since the assignment drops this card's hold on it.
    // The new one must not be null: it is used at once.
    showing_ = std::move(showing);
    left_ = showing_->countdownSeconds();
    // No countdown gives -1, so ShowCountdown writes the text afresh even if the new card starts
    // on the second the last one ended with.
    shownSeconds_ = -1;
    const auto& skins = EnumMembers<PlayerSkin>();
    for (int i = 0; i < 3; ++i) {
        // Successive serials move the choice on by 3, and the three portraits lie 19 apart. With
        // 40 skins, serial 2 gives 6, 25 and 44 % 40 = 4. The list must not be empty, and a size
        // of 1, 2, 19 or 38 would repeat a portrait.
        std::size_t pick = (static_cast<std::size_t>(showing_->serial()) * 3 + static_cast<std::size_t>(i) * 19) %
                           skins.size();
        if (Picture* picture = portraits[i].get()) {
            picture->sprite = SkinPortraitSprite(skins[pick].value, kPortraitVoxel);
            picture->gameObject()->SetActive(!showing_->test());
        }
    }
    if (SceneObject* banner = testBanner.get()) banner->SetActive(showing_->test());
    if (SceneObject* card = panel.get()) card->SetActive(true);
    ShowCountdown();
}

void HouseAdCard::Update() {
    if (!showing_) return;
    // The outer test makes the end be announced once: a step from 0.01 to below zero reports it,
    // and the next frame no longer gets in here.
    if (left_ > 0.0f) {
        left_ -= Engine::Current().clock().deltaTime();
        if (left_ <= 0.0f) showing_->CountdownEnded();
    }
    // Runs after CountdownEnded, so the close button reflects the new state in the same frame.
    ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
    // Rounded up, so 4.2 shows 5 and 0.3 still shows 1; zero appears only when the time is over.
    int seconds = left_ > 0.0f ? static_cast<int>(std::ceil(left_)) : 0;
    // Set before the early return below, because it must follow closable() even while the shown
    // second stays the same.
    if (Button* close = closeButton.get()) close->interactable = showing_->closable();
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    Text* text = countdownText.get();
    if (!text) return;
    bool rewarded = showing_->kind() == AdKind::Rewarded;
    if (seconds > 0) {
        text->SetText(Localized(rewarded ? "ad_reward_in" : "ad_close_in", seconds));
    } else {
        text->SetText(rewarded ? LocalizationUtil::GetLocalizationString("ad_reward_earned") : "");
    }
}

void HouseAdCard::Close() {
    // Applies the same condition as the button's interactable flag, so a call from elsewhere
    // cannot end a showing early either.
    if (!showing_ || !showing_->closable()) return;
    showing_->Close();
    showing_.reset();
    if (SceneObject* card = panel.get()) card->SetActive(false);
}

std::shared_ptr<SceneObject> BuildHouseAdCard() {
    auto root = MakeCanvas("HouseAdCanvas", kSortOrder);
    // Sits on the root, which stays active, while only the panel below is switched on and off.
    auto* card = root->AddComponent<HouseAdCard>();
    // Nothing behind the card takes a touch while it is up.
    SceneObject* panel = AddFill(*root, "HouseAdPanel");
    AddPicture(*panel, {}, UIPalette::kNight, true);

    SceneObject* title = AddWidget(*panel, "Title", {0.5f, 0.78f}, {0.0f, 0.0f}, {960.0f, 160.0f});
    AddLocalizedText(*title, "ad_house_title", kTitleSize, UIPalette::kSun);
    for (int i = 0; i < 3; ++i) {
        SceneObject* portrait = AddWidget(*panel, "Portrait" + std::to_string(i), {0.5f, 0.56f},
                                          {kPortraitGap * static_cast<float>(i - 1), 0.0f}, kPortraitSize);
        card->portraits[i] = AddPicture(*portrait, {});
    }
    // Takes the same place as the portraits; Show turns on one or the other.
    SceneObject* test = AddWidget(*panel, "TestBanner", {0.5f, 0.56f}, {0.0f, 0.0f}, {960.0f, 400.0f});
    AddLocalizedText(*test, "ad_test", 300.0f, kTestRed);
    SceneObject* words = AddWidget(*panel, "Text", {0.5f, 0.42f}, {0.0f, 0.0f}, {960.0f, 200.0f});
    AddLocalizedText(*words, "ad_house_text", kBodySize, UIPalette::kCream)->wrap = true;
    SceneObject* countdown = AddWidget(*panel, "Countdown", {0.5f, 0.32f}, {0.0f, 0.0f}, {960.0f, 120.0f});
    card->countdownText = AddText(*countdown, kBodySize, UIPalette::kLilac);

    Button* close = AddLabelledButton(*panel, "HouseAdCloseButton", {0.5f, 0.2f}, {0.0f, 0.0f}, kCloseSize,
                                      UIPalette::kGrapeButton, "btn_close", kBodySize);
    close->onClick.AddListener(card, &HouseAdCard::Close);

    card->panel = panel;
    card->testBanner = test;
    card->closeButton = close;
    panel->SetActive(false);
    return root;
}

}  // namespace grue
