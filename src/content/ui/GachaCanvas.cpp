/*
 * Builds the gacha screen as a tree of widgets and hands the parts that change at run time to the
 * GachaSceneUIManager on the canvas root. MakeGachaCanvas adds that manager before the widgets,
 * because the helpers write their results straight into its fields. The parts that appear only on
 * some event start out unseen, either through a zero alpha on their group or by being inactive.
 * Presses go back to the manager, bound directly or looked up through its Instance when they
 * happen.
 */
#include "content/ui/GachaCanvas.h"

#include "content/ui/UIPalette.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "gacha/AdButton.h"
#include "gacha/Gacha.h"
#include "gacha/GachaSceneUIManager.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Below the scene loader's overlay.
constexpr int kSortOrder = 100;
constexpr float kIconSize = 96.0f;
const glm::vec2 kCounterSize{360.0f, 140.0f};
const glm::vec2 kButtonSize{560.0f, 160.0f};
// Tints both the second counter and the coin in the duplicate's picture, so the coin sprite they
// share reads as the same currency in both places.
const glm::vec4 kGrueCoinColour{0.78f, 0.62f, 1.0f, 1.0f};

// Gives back two things: the words through the text reference, for the amount, and the panel's
// group as the result, for its alpha. Anchor and pivot are both the upper left corner, so position
// is the offset of that corner, with y going down as it gets more negative.
TransparencyGroup* AddCounter(SceneObject& canvas, const char* name, glm::vec2 position,
                              const glm::vec4& colour, Ref<Text>& text) {
    SceneObject* panel = AddWidget(canvas, name, {0.0f, 1.0f}, position, kCounterSize, {0.0f, 1.0f});
    auto* group = panel->AddComponent<TransparencyGroup>();
    AddPicture(*panel, UISprites::PanelSprite(UIPalette::kNight, kCounterSize, 70.0f));
    SceneObject* icon =
        AddWidget(*panel, "Icon", {0.0f, 0.5f}, {20.0f, 0.0f}, glm::vec2(kIconSize), {0.0f, 0.5f});
    AddPicture(*icon, UISprites::CoinSprite(kIconSize), colour);
    // Anchored to the right edge so that the amount grows towards the icon: in a panel 360 wide
    // the box spans 130 to 330, and the icon ends at 116.
    SceneObject* count =
        AddWidget(*panel, "Count", {1.0f, 0.5f}, {-30.0f, 0.0f}, {200.0f, 100.0f}, {1.0f, 0.5f});
    text = Ref<Text>(AddText(*count, 72.0f, colour, TextAnchor::MiddleRight));
    return group;
}

// The advertisement offer's two buttons: watching, when an advertisement is ready (its reward is
// the gacha's payout), or a plain "none now" that goes home.
std::shared_ptr<SceneObject> MakeAdButton(bool loaded) {
    // The holder gets no parent here. The shared pointer returned keeps it alive, and the manager
    // stores it.
    auto holder = SceneObject::Create(loaded ? "AdButtonHolder" : "AdButtonOffHolder");
    // AddAdCanvas finds the plain button again by the name "AdButtonOff", so a rename has to be
    // made in both places.
    Button* button =
        AddLabelledButton(*holder, loaded ? "AdButton" : "AdButtonOff", {0.5f, 0.45f}, {0.0f, 0.0f},
                          kButtonSize, loaded ? UIPalette::kSunButton : UIPalette::kGrapeButton,
                          loaded ? "gacha_ad_watch" : "gacha_ad_none", 56.0f);
    // Only the watching button gets its handler here; the plain one leaves without a listener and
    // AddAdCanvas adds it.
    if (loaded) {
        auto* ad = button->gameObject()->AddComponent<AdButton>();
        // Instance is read when the callback runs, not captured now, so a call after the gacha or
        // its screen has gone does nothing.
        ad->duplicatedGrueRidadazuv = [] {
            if (Gacha* gacha = Gacha::Instance) gacha->DuplicatedGrueRidadazuv();
        };
        ad->fadeOutGachaAdCanvas = [](bool returnToPlayScene) {
            if (GachaSceneUIManager* screen = GachaSceneUIManager::Instance)
                screen->FadeOutAdCanvas(returnToPlayScene);
        };
        button->onClick.AddListener(ad, &AdButton::OnClick);
    }
    return holder;
}

// Fills three manager fields: the layer's group for fading, and the two button holders, which stay
// outside the layer.
void AddAdCanvas(SceneObject& canvas, GachaSceneUIManager& manager) {
    SceneObject* layer = AddFill(canvas, "AdCanvas");
    auto* group = layer->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    // No sprite, just the dim colour over the whole layer; the final true makes it take the
    // touches meant for what lies behind.
    AddPicture(*layer, Sprite{}, UIPalette::kDim, true);
    SceneObject* offer = AddWidget(*layer, "Offer", {0.5f, 0.6f}, {0.0f, 0.0f}, {900.0f, 200.0f});
    AddLocalizedText(*offer, "gacha_ad_grue_coin", 60.0f, UIPalette::kCream);
    Button* close = AddLabelledButton(*layer, "AdCloseButton", {0.5f, 0.33f}, {0.0f, 0.0f}, kButtonSize,
                                      UIPalette::kGrapeButton, "gacha_ad_close", 56.0f);
    close->onClick.AddListener([] {
        if (GachaSceneUIManager* screen = GachaSceneUIManager::Instance) screen->FadeOutAdCanvas(true);
    });
    // Hidden twice over, by the zero alpha and by being inactive, so showing the offer takes both
    // activating the layer and raising its alpha.
    layer->SetActive(false);
    manager.adCanvas = Ref<TransparencyGroup>(group);
    manager.adButton = MakeAdButton(true);
    manager.adButtonOff = MakeAdButton(false);
    // With no advertisement to show, the offer's button is one more way home.
    manager.adButtonOff->Find("AdButtonOff")->GetComponent<Button>()->onClick.AddListener([] {
        if (GachaSceneUIManager* screen = GachaSceneUIManager::Instance) screen->FadeOutAdCanvas(true);
    });
}

// The opening and the closing button share one handler, ToggleOdds, so the panel has to start
// inactive for the first press to open it. The odds text gets no words here, only a place in the
// manager.
void AddOdds(SceneObject& canvas, GachaSceneUIManager& manager) {
    Button* open = AddLabelledButton(canvas, "OddsButton", {1.0f, 1.0f}, {-40.0f, -60.0f}, {260.0f, 120.0f},
                                     UIPalette::kSkyButton, "gacha_odds_button", 52.0f);
    SceneObject* panel = AddFill(canvas, "OddsPanel");
    AddPicture(*panel, Sprite{}, UIPalette::kDim, true);
    SceneObject* card = AddWidget(*panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 1000.0f});
    AddPicture(*card, UISprites::PanelSprite(UIPalette::kNight, {960.0f, 1000.0f}, 60.0f));
    SceneObject* words = AddWidget(*card, "OddsText", {0.5f, 0.6f}, {0.0f, 0.0f}, {860.0f, 700.0f});
    manager.oddsText = Ref<Text>(AddText(*words, 50.0f, UIPalette::kCream));
    Button* close = AddLabelledButton(*card, "OddsCloseButton", {0.5f, 0.0f}, {0.0f, 130.0f},
                                      {420.0f, 140.0f}, UIPalette::kGrapeButton, "gacha_odds_close", 52.0f);
    panel->SetActive(false);
    manager.oddsPanel = Ref<SceneObject>(panel);
    open->onClick.AddListener(&manager, &GachaSceneUIManager::ToggleOdds);
    close->onClick.AddListener(&manager, &GachaSceneUIManager::ToggleOdds);
}

}  // namespace

std::shared_ptr<SceneObject> MakeGachaCanvas() {
    auto canvas = MakeCanvas("GachaCanvas", kSortOrder);
    auto* manager = canvas->AddComponent<GachaSceneUIManager>();

    // One call fills two fields: coinText through the reference argument and ideaRidadazuv from
    // the returned group.
    manager->ideaRidadazuv = Ref<TransparencyGroup>(
        AddCounter(*canvas, "IdeaRidadazuv", {40.0f, -60.0f}, UIPalette::kSun, manager->coinText));
    // The first counter reaches from 60 to 200 below the top edge, so starting this one at 220
    // leaves a gap of 20.
    TransparencyGroup* grueCounter =
        AddCounter(*canvas, "GrueRidadazuv", {40.0f, -220.0f}, kGrueCoinColour, manager->grueCoinText);
    // Shown when a duplicate pays into it.
    grueCounter->alpha = 0.0f;
    manager->grueRidadazuv = Ref<TransparencyGroup>(grueCounter);

    SceneObject* hint = AddWidget(*canvas, "Hint", {0.5f, 0.12f}, {0.0f, 0.0f}, {1000.0f, 120.0f});
    AddLocalizedText(*hint, "gacha_tap_reda", 60.0f, UIPalette::kCream);

    SceneObject* fresh = AddWidget(*canvas, "NewImage", {0.5f, 0.78f}, {0.0f, 0.0f}, {900.0f, 200.0f});
    AddPicture(*fresh, UISprites::PanelSprite(UIPalette::kSun, {900.0f, 200.0f}, 100.0f));
    AddLocalizedText(*fresh, "gacha_new", 96.0f, UIPalette::kInk);
    fresh->SetActive(false);
    manager->newImage = Ref<SceneObject>(fresh);

    // It rises from below its resting place as it fades in.
    SceneObject* slide =
        AddWidget(*canvas, "DuplicatedImageAnchor", {0.5f, 0.7f}, {0.0f, 0.0f}, {960.0f, 200.0f});
    // The anchor object holds the place on the screen, so this child rests at an offset of zero
    // and can be moved without knowing that place.
    SceneObject* duplicated =
        AddWidget(*slide, "DuplicatedImage", {0.5f, 0.5f}, {0.0f, 0.0f}, {960.0f, 200.0f});
    auto* duplicatedGroup = duplicated->AddComponent<TransparencyGroup>();
    duplicatedGroup->alpha = 0.0f;
    AddPicture(*duplicated, UISprites::PanelSprite(UIPalette::kNight, {960.0f, 200.0f}, 100.0f));
    SceneObject* coin =
        AddWidget(*duplicated, "Coin", {0.0f, 0.5f}, {40.0f, 0.0f}, glm::vec2(kIconSize), {0.0f, 0.5f});
    AddPicture(*coin, UISprites::CoinSprite(kIconSize), kGrueCoinColour);
    // Shifted right to make room for the coin: in the panel's 960 units the box spans 130 to 930.
    SceneObject* words = AddWidget(*duplicated, "Words", {0.5f, 0.5f}, {50.0f, 0.0f}, {800.0f, 160.0f});
    AddLocalizedText(*words, "gacha_duplicate", 56.0f, UIPalette::kCream);
    manager->duplicatedImage = Ref<TransparencyGroup>(duplicatedGroup);

    SceneObject* refusal = AddWidget(*canvas, "RefusalText", {0.5f, 0.6f}, {0.0f, 0.0f}, {960.0f, 300.0f});
    AddPicture(*refusal, UISprites::PanelSprite(UIPalette::kNight, {960.0f, 300.0f}, 80.0f));
    // The manager gets the words on this child, while the object switched off below is the parent
    // panel. Setting the text alone shows nothing until the parent is active.
    SceneObject* reason = AddWidget(*refusal, "Reason", {0.5f, 0.5f}, {0.0f, 0.0f}, {880.0f, 260.0f});
    manager->refusalText = Ref<Text>(AddText(*reason, 56.0f, UIPalette::kCream));
    refusal->SetActive(false);

    AddOdds(*canvas, *manager);
    AddAdCanvas(*canvas, *manager);
    return canvas;
}

}  // namespace grue
