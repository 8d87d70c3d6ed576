/*
 * Builds two screens as trees of widgets and wires each to the component that runs it. The
 * achievements screen lays out one page of empty rows and hands their parts to
 * AchievementUIManager, whose NextPage and Close the buttons call. The notice is a single panel
 * whose fade group, name text and times go to AchievementNotice. No achievement is read here: the
 * words of the rows, the page number and the notice's name are left to those components.
 */
#include "content/ui/AchievementScreen.h"

#include <string>

#include "content/ui/UISprites.h"
#include "content/ui/UIWidgets.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "services/AchievementNotice.h"
#include "services/AchievementUIManager.h"

namespace grue {
namespace {

using namespace UIWidgets;

// Beside the rankings: above the home screen and the options, below the title.
constexpr int kSortOrder = 12;
constexpr glm::vec2 kCardSize{1000.0f, 2100.0f};
constexpr float kCardRadius = 70.0f;
constexpr float kTitleSize = 84.0f;
constexpr float kButtonLabelSize = 56.0f;
constexpr glm::vec2 kButtonSize{400.0f, 140.0f};
// Thirteen rows a page, two pages.
constexpr int kRowsPerPage = 13;
constexpr float kRowsTop = -200.0f;
// Eight units more than a row's height, as a gap. The thirteenth row starts at -200 - 12 * 118 =
// -1616 and ends at -1726, which leaves 374 of the card's 2100 for the page number and the
// buttons.
constexpr float kRowStep = 118.0f;
constexpr glm::vec2 kRowSize{920.0f, 110.0f};
constexpr float kTickSize = 80.0f;
constexpr float kRowTitleSize = 46.0f;
constexpr float kRowTextSize = 34.0f;
// The buttons side by side under the rows, the page number above them.
constexpr float kButtonsY = 90.0f;
// Measured from the card's middle to each button: 500 between the two, less a width of 400, leaves
// 100 free.
constexpr float kButtonsApart = 250.0f;
constexpr float kPageY = 250.0f;
constexpr float kProgressSize = 44.0f;

// The notice: at the top, over the score, briefly.
constexpr int kNoticeSortOrder = 13;
constexpr glm::vec2 kNoticeSize{900.0f, 200.0f};
constexpr float kNoticeFadeInSec = 0.3f;
constexpr float kNoticeShowSec = 2.0f;
// With the two times above, a notice takes 2.8 seconds in all.
constexpr float kNoticeFadeOutSec = 0.5f;

// Makes one row, set lower by one step for each index, and returns the parts the manager has to
// change. Title, text and progress get no words here. The tick is handed over as an object of its
// own, so it can be shown or hidden apart from the row.
AchievementUIManager::Row AddRow(SceneObject& card, int index) {
    AchievementUIManager::Row row;
    SceneObject* object = AddWidget(card, "Row" + std::to_string(index), {0.5f, 1.0f},
                                    {0.0f, kRowsTop - kRowStep * static_cast<float>(index)}, kRowSize,
                                    {0.5f, 1.0f});
    AddPicture(*object, UISprites::PanelSprite(UIPalette::kLilac, kRowSize, 30.0f));
    SceneObject* tick = AddWidget(*object, "Tick", {0.0f, 0.5f}, {24.0f, 0.0f}, glm::vec2(kTickSize), {0.0f, 0.5f});
    AddPicture(*tick, UISprites::TickSprite(kTickSize));
    SceneObject* title = AddWidget(*object, "Title", {0.0f, 1.0f}, {130.0f, -4.0f}, {600.0f, 58.0f}, {0.0f, 1.0f});
    row.title = AddText(*title, kRowTitleSize, UIPalette::kInk, TextAnchor::MiddleLeft);
    SceneObject* text = AddWidget(*object, "Text", {0.0f, 0.0f}, {130.0f, 4.0f}, {640.0f, 48.0f}, {0.0f, 0.0f});
    row.text = AddText(*text, kRowTextSize, UIPalette::kGrape, TextAnchor::MiddleLeft);
    SceneObject* progress = AddWidget(*object, "Progress", {1.0f, 0.5f}, {-24.0f, 0.0f}, {140.0f, 80.0f}, {1.0f, 0.5f});
    row.progress = AddText(*progress, kProgressSize, UIPalette::kInk, TextAnchor::MiddleRight);
    row.row = object;
    row.tick = tick;
    return row;
}

}  // namespace

std::shared_ptr<SceneObject> BuildAchievementScreen() {
    auto root = MakeCanvas("AchievementCanvas", kSortOrder);
    auto* manager = root->AddComponent<AchievementUIManager>();

    // The dimmed game behind the card takes the touches, so none starts a run meanwhile.
    SceneObject* panel = AddFill(*root, "AchievementPanel");
    AddPicture(*panel, {}, UIPalette::kDim, true);
    SceneObject* card = AddWidget(*panel, "Card", {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    AddPicture(*card, UISprites::PanelSprite(UIPalette::kCream, kCardSize, kCardRadius));
    SceneObject* title =
        AddWidget(*card, "Title", {0.5f, 1.0f}, {0.0f, -110.0f}, {800.0f, 140.0f}, {0.5f, 0.5f});
    AddLocalizedText(*title, "achievement_title", kTitleSize, UIPalette::kInk);
    // Pushed from the top down, so rows[0] is the first row on the page.
    for (int i = 0; i < kRowsPerPage; ++i) manager->rows.push_back(AddRow(*card, i));

    SceneObject* page = AddWidget(*card, "Page", {0.5f, 0.0f}, {0.0f, kPageY}, {300.0f, 60.0f});
    manager->pageText = AddText(*page, kRowTextSize, UIPalette::kGrape);
    Button* next = AddLabelledButton(*card, "NextPageButton", {0.5f, 0.0f}, {-kButtonsApart, kButtonsY},
                                     kButtonSize, UIPalette::kChoiceButton, "btn_next", kButtonLabelSize);
    next->onClick.AddListener(manager, &AchievementUIManager::NextPage);
    Button* close = AddLabelledButton(*card, "CloseButton", {0.5f, 0.0f}, {kButtonsApart, kButtonsY}, kButtonSize,
                                      UIPalette::kGrapeButton, "btn_close", kButtonLabelSize);
    close->onClick.AddListener(manager, &AchievementUIManager::Close);

    manager->panel = panel;
    // Only the panel is switched off. The manager sits on the root, which stays active, and holds
    // the panel so that it can bring it back.
    panel->SetActive(false);
    return root;
}

std::shared_ptr<SceneObject> BuildAchievementNotice() {
    auto root = MakeCanvas("AchievementNoticeCanvas", kNoticeSortOrder);
    SceneObject* panel = AddWidget(*root, "Notice", {0.5f, 1.0f}, {0.0f, -330.0f}, kNoticeSize, {0.5f, 1.0f});
    auto* group = panel->AddComponent<TransparencyGroup>();
    // The notice starts hidden by being clear, not by being inactive like the achievements panel;
    // its fade works on this alpha.
    group->alpha = 0.0f;
    group->blocksRaycasts = false;
    AddPicture(*panel, UISprites::PanelSprite(UIPalette::kNight, kNoticeSize, 50.0f));
    SceneObject* tick = AddWidget(*panel, "Tick", {0.0f, 0.5f}, {30.0f, 0.0f}, glm::vec2(kTickSize), {0.0f, 0.5f});
    AddPicture(*tick, UISprites::TickSprite(kTickSize));
    SceneObject* heading = AddWidget(*panel, "Heading", {0.0f, 1.0f}, {140.0f, -20.0f}, {720.0f, 70.0f}, {0.0f, 1.0f});
    AddLocalizedText(*heading, "achievement_unlocked", kRowTextSize, UIPalette::kSun, TextAnchor::MiddleLeft);
    SceneObject* name = AddWidget(*panel, "Name", {0.0f, 0.0f}, {140.0f, 25.0f}, {720.0f, 90.0f}, {0.0f, 0.0f});
    auto* notice = root->AddComponent<AchievementNotice>();
    notice->group = group;
    // Starts without words, in letters of 54, a little larger than a row's title.
    notice->title = AddText(*name, kRowTitleSize + 8.0f, UIPalette::kCream, TextAnchor::MiddleLeft);
    notice->fadeInSec = kNoticeFadeInSec;
    notice->showSec = kNoticeShowSec;
    notice->fadeOutSec = kNoticeFadeOutSec;
    return root;
}

}  // namespace grue
