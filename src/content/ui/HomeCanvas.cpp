/*
 * Builds the home screen's widgets, connects their presses and stores in the PlaySceneUIManager
 * the ones it works with later. BuildHomeCanvas puts nearly everything under one panel with a
 * transparency group, so that it can fade as a whole, and hangs the Grue's message beside it on
 * the root. Presses take one of several paths: into another scene through a CommonButton, into a
 * play status, to the gacha's own handler, or to the game services found at the moment of the
 * press.
 */
#include "content/ui/HomeCanvas.h"

#include "content/audio/GameSounds.h"
#include "content/ui/LocalizedPicture.h"
#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Picture.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/PlaySceneUIManager.h"
#include "options/LocalizeTextEvent.h"
#include "scenes/CommonButton.h"
#include "scenes/GachaButton.h"
#include "scenes/SceneNames.h"
#include "services/GameServices.h"
#include "services/HiddenDebugButton.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

using namespace UIWidgets;

// The rankings screen at 12 and the advertisement card at 1000 lie over this one.
constexpr int kSortOrder = 0;
constexpr float kEdge = 50.0f;     // from the screen's sides
constexpr float kTopEdge = 90.0f;  // clear of a notch
constexpr float kBottomEdge = 60.0f;
constexpr glm::vec2 kTopButtonSize{400.0f, 150.0f};
constexpr glm::vec2 kBottomButtonSize{470.0f, 124.0f};
// Serves both between the columns and between the rows.
constexpr float kBottomButtonGap = 30.0f;
constexpr float kLabelSize = 60.0f;
constexpr glm::vec2 kBubbleSize{840.0f, 230.0f};
constexpr float kMessageSize = 54.0f;
// The best distance faces the coin counter, under the top buttons.
constexpr float kStatsTop = 260.0f;
constexpr glm::vec2 kStatsSize{360.0f, 140.0f};
constexpr float kStatsTextSize = 60.0f;
constexpr float kDebugPressSeconds = 3.0f;

// Sets up a CommonButton on the button's own object with the scene, the play status and the press
// sound, then lets it handle the click. The listener therefore lives on the same object as the
// button that calls it.
void BindScene(Button& button, const char* sceneName, PlayStatus status) {
    auto* common = button.gameObject()->AddComponent<CommonButton>();
    common->sceneName = sceneName;
    common->playStatus = status;
    common->pushSE = GameSounds().uiPress;
    button.onClick.AddListener(common, &CommonButton::OnClick);
}

// The rankings and the achievements are the game services' own screens.
void BindGameServices(Button& button, void (GameServices::*show)()) {
    // The services are searched for on each press, so the screen can be built before they exist;
    // with none found, or while the player is not playable, the press does nothing. The captured
    // member pointer picks which screen opens.
    button.onClick.AddListener([show] {
        if (!PlayerStatus::playable) return;
        if (auto* services = Engine::Current().FindObjectOfType<GameServices>()) (services->*show)();
    });
}

void AddTopButtons(SceneObject& panel, PlaySceneUIManager& manager) {
    // The gacha's picture carries its words, so it changes with the language.
    SceneObject* gacha = AddWidget(panel, "GachaButton", {0.0f, 1.0f}, {kEdge, -kTopEdge}, kTopButtonSize);
    // Left without a sprite, because the LocalizedPicture below puts in the one for the language.
    AddPicture(*gacha, {});
    auto* draw = gacha->AddComponent<Button>();
    draw->onClick.AddListener(gacha->AddComponent<GachaButton>(), &GachaButton::OnClick);
    // Added after the picture and the button, since its Apply looks both up and then waits for a
    // change of language. A button added later would have no pressed picture until that change.
    auto* pictures = gacha->AddComponent<LocalizedPicture>();
    pictures->imageCode = "btn_gacha_normal";
    pictures->pressedImageCode = "btn_gacha_pressed";

    Button* option = AddLabelledButton(panel, "OptionButton", {1.0f, 1.0f}, {-kEdge, -kTopEdge},
                                       kTopButtonSize, UIPalette::kGrapeButton, "btn_option", kLabelSize);
    // The options are opened through a play status alone, with no scene name as in BindScene.
    BindPlayStatus(*option, PlayStatus::Option);
    manager.optionButton = option;
}

// A decoration, not a button: a touch on it reaches the game and starts the run like any other.
void AddPlayHint(SceneObject& panel) {
    SceneObject* hint = AddWidget(panel, "PlayHint", {0.5f, 0.62f}, {0.0f, 0.0f}, {640.0f, 150.0f});
    AddPicture(*hint, {});
    // No pressed code and no button here, so only the picture itself is exchanged.
    hint->AddComponent<LocalizedPicture>()->imageCode = "btn_start_normal";
}

// Beside the panel, not in it: the message fades out by itself when the run starts.
void AddGrueMessage(SceneObject& canvas, PlaySceneUIManager& manager) {
    SceneObject* message = AddWidget(canvas, "GrueText", {0.5f, 0.4f}, {0.0f, 0.0f}, kBubbleSize);
    message->AddComponent<TransparencyGroup>()->alpha = 0.0f;
    // A little tail under the bubble points down at the Grue.
    SceneObject* tail = AddWidget(*message, "Tail", {0.5f, 0.0f}, {0.0f, 8.0f}, {56.0f, 56.0f}, {0.5f, 0.5f});
    // Turned by 45 degrees, the square points a corner downwards. Half its diagonal is about 40,
    // and its centre sits 8 above the bubble's lower edge, so some 32 units stick out below.
    tail->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    AddPicture(*tail, {}, UIPalette::kWhite);
    AddPicture(*message, UISprites::PanelSprite(UIPalette::kWhite, kBubbleSize, 60.0f));
    // The text stays empty here; the manager receives it through grueText.
    SceneObject* words = AddFill(*message, "Message", 40.0f);
    auto* text = words->AddComponent<Text>();
    text->fontSize = kMessageSize;
    text->color = UIPalette::kInk;
    text->wrap = true;
    manager.grueText = text;
}

// The run to beat, on a dark pill like the coin counter's across from it.
void AddBestDistance(SceneObject& panel, PlaySceneUIManager& manager) {
    SceneObject* pill = AddWidget(panel, "BestDistance", {0.0f, 1.0f}, {kEdge, -kStatsTop}, kStatsSize);
    // Half the height as the radius rounds the ends completely: 140 high gives 70.
    AddPicture(*pill, UISprites::PanelSprite(UIPalette::kNight, kStatsSize, kStatsSize.y * 0.5f));
    SceneObject* words = AddFill(*pill, "Text", 24.0f);
    AddLocalizedText(*words, "home_best_score", kStatsTextSize, UIPalette::kCream);
    // The manager keeps the localizing component and not the bare text. It sits on the same object
    // because AddLocalizedText put it there.
    manager.bestDistanceText = words->GetComponent<LocalizeTextEvent>();
}

// Holding the version number opens the debug panel in a debug build.
void AddVersion(SceneObject& panel, PlaySceneUIManager& manager) {
    SceneObject* version = AddWidget(panel, "Version", {1.0f, 0.0f}, {-30.0f, 14.0f}, {300.0f, 40.0f});
    manager.version = AddText(*version, 32.0f, UIPalette::kLilac, TextAnchor::LowerRight);
    SceneObject* spot = AddFill(*version, "HiddenDebugButton");
    AddPicture(*spot, {}, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), true);  // unseen, yet it takes the press
    // Listens to the start and the end of the press instead of the click, because
    // HiddenDebugButton has to know how long the finger stays down; openTime is the 3 seconds to
    // reach.
    auto* press = spot->AddComponent<Button>();
    auto* hidden = spot->AddComponent<HiddenDebugButton>();
    hidden->openTime = kDebugPressSeconds;
    press->onPressStart.AddListener(hidden, &HiddenDebugButton::PressStart);
    press->onPressEnd.AddListener(hidden, &HiddenDebugButton::PressEnd);
}

// Lays out four buttons from a table. The member pointer in each entry names the manager field
// that receives the button, so a further button needs an entry here, a field there and a binding
// below.
void AddBottomButtons(SceneObject& panel, PlaySceneUIManager& manager) {
    struct Entry {
        const char* name;
        const char* textCode;
        const ButtonLook& look;
        Ref<Button> PlaySceneUIManager::*field;
        glm::vec2 cell;  // column, row from the bottom
    };
    const Entry entries[] = {
        {"SkinButton", "btn_skin", UIPalette::kGrapeButton, &PlaySceneUIManager::skinButton, {0, 1}},
        {"PhotoButton", "btn_photo", UIPalette::kSkyButton, &PlaySceneUIManager::photoButton, {1, 1}},
        {"LeaderboardButton",
         "btn_leaderboard",
         UIPalette::kMintButton,
         &PlaySceneUIManager::leaderboardButton,
         {0, 0}},
        {"AchievementButton",
         "btn_achievement",
         UIPalette::kCoralButton,
         &PlaySceneUIManager::achievementButton,
         {1, 0}},
    };
    for (const Entry& e : entries) {
        glm::vec2 step = kBottomButtonSize + kBottomButtonGap;
        // Columns lie evenly about the middle and rows count up from the bottom. The step is 470 +
        // 30 = 500 across and 124 + 30 = 154 up, so the skin button's cell {0, 1} gives {-250, 60
        // + 154} = {-250, 214}.
        glm::vec2 position{(e.cell.x - 0.5f) * step.x, kBottomEdge + e.cell.y * step.y};
        manager.*e.field = AddLabelledButton(panel, e.name, {0.5f, 0.0f}, position, kBottomButtonSize, e.look,
                                             e.textCode, kLabelSize);
    }
    // Has to follow the loop, which fills the fields dereferenced here.
    BindScene(*manager.skinButton, kSkinScene, PlayStatus::Skin);
    BindScene(*manager.photoButton, kPhotoScene, PlayStatus::Photo);
    BindGameServices(*manager.leaderboardButton, &GameServices::ShowLeaderboard);
    BindGameServices(*manager.achievementButton, &GameServices::ShowAchievements);
}

}  // namespace

std::shared_ptr<SceneObject> BuildHomeCanvas(PlaySceneUIManager& manager) {
    auto root = MakeCanvas("UICanvas", kSortOrder);
    SceneObject* panel = AddFill(*root, "UIPanel");
    // Lets the whole panel fade through one alpha; the message on the root is not affected by it.
    panel->AddComponent<TransparencyGroup>();
    AddTopButtons(*panel, manager);
    AddPlayHint(*panel);
    AddBestDistance(*panel, manager);
    AddBottomButtons(*panel, manager);
    AddVersion(*panel, manager);
    AddGrueMessage(*root, manager);
    manager.uiCanvas = root->GetComponent<Canvas>();
    manager.uiPanel = panel;
    return root;
}

}  // namespace grue
