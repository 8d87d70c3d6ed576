/*
 * Builds the rankings card with its two boards and a close button, and passes the parts to a
 * LeaderboardUIManager on the root. The score texts are left empty for the manager, which also
 * gets the panel and the press that closes it. Only the panel starts inactive; the root with the
 * manager stays active.
 */
#include "content/ui/LeaderboardScreen.h"

#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/LeaderboardUIManager.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Above the home screen and the options, below the title.
constexpr int kSortOrder = 12;
constexpr glm::vec2 kCardSize{960.0f, 1500.0f};
constexpr float kCardRadius = 70.0f;
constexpr float kTitleSize = 84.0f;
constexpr float kHeadingSize = 56.0f;
constexpr float kScoreSize = 50.0f;
// The best runs with their dates, then the death total under them.
constexpr float kDistanceTop = -250.0f;
// Measured down from the card's top, the first heading takes 250 to 340 and its scores 340 to
// 1000. The second heading follows at 1050, its scores at 1140 to 1230. A change to one height
// means moving what lies below.
constexpr glm::vec2 kDistanceSize{860.0f, 660.0f};
constexpr float kDeathsTop = -1050.0f;
constexpr glm::vec2 kDeathsSize{860.0f, 90.0f};
constexpr float kHeadingHeight = 90.0f;
constexpr glm::vec2 kCloseSize{420.0f, 140.0f};
// Ten lines in a box 660 high leave 66 units for each, at a font size of 50.
constexpr int kShownScores = 10;

// A board: its heading above its scores.
Text* AddBoard(SceneObject& card, const char* name, float top, glm::vec2 size, const char* headingCode) {
    // Anchor and pivot are both at the top centre, so top is the heading's upper edge and the
    // scores start exactly one heading height lower.
    SceneObject* heading = AddWidget(card, std::string(name) + "Heading", {0.5f, 1.0f}, {0.0f, top},
                                     {size.x, kHeadingHeight}, {0.5f, 1.0f});
    AddLocalizedText(*heading, headingCode, kHeadingSize, UIPalette::kGrape);
    SceneObject* scores = AddWidget(card, std::string(name) + "Scores", {0.5f, 1.0f},
                                    {0.0f, top - kHeadingHeight}, size, {0.5f, 1.0f});
    // A plain text, not a localized one, since its content is scores; the caller stores it in the
    // manager.
    auto* text = scores->AddComponent<Text>();
    text->fontSize = kScoreSize;
    text->color = UIPalette::kInk;
    text->alignment = TextAnchor::UpperCenter;
    return text;
}

}  // namespace

std::shared_ptr<SceneObject> BuildLeaderboardScreen() {
    auto root = MakeCanvas("LeaderboardCanvas", kSortOrder);
    auto* manager = root->AddComponent<LeaderboardUIManager>();
    manager->shownScores = kShownScores;

    // The dimmed game behind the card takes the touches, so none starts a run meanwhile.
    SceneObject* panel = AddFill(*root, "LeaderboardPanel");
    AddPicture(*panel, {}, UIPalette::kDim, true);
    SceneObject* card = AddWidget(*panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    AddPicture(*card, UISprites::PanelSprite(UIPalette::kCream, kCardSize, kCardRadius));
    // Pivots on its centre, unlike the boards: 140 high at -120, it spans 50 to 190 below the
    // card's top.
    SceneObject* title =
        AddWidget(*card, "Title", {0.5f, 1.0f}, {0.0f, -120.0f}, {800.0f, 140.0f}, {0.5f, 0.5f});
    AddLocalizedText(*title, "leaderboard_title", kTitleSize, UIPalette::kInk);
    manager->distanceScores = AddBoard(*card, "Distance", kDistanceTop, kDistanceSize, "leaderboard_distance");
    manager->deathScores = AddBoard(*card, "Deaths", kDeathsTop, kDeathsSize, "leaderboard_deaths");

    Button* close = AddLabelledButton(*card, "CloseButton", {0.5f, 0.0f}, {0.0f, 80.0f}, kCloseSize,
                                      UIPalette::kGrapeButton, "btn_close", kHeadingSize);
    close->onClick.AddListener(manager, &LeaderboardUIManager::Close);

    manager->panel = panel;
    panel->SetActive(false);
    return root;
}

}  // namespace grue
