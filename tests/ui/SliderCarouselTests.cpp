/*
 * Drives a slider and a carousel with simulated fingers and checks the values, selections and taps
 * they report. The carousel fixture fills five cells from a template and records each report in a
 * vector, so tests compare whole histories and catch extra reports as well as missing ones.
 * Selections are reported without waiting for the snap, so tests step past kSnapSeconds before
 * checking where cells rest.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UITree.h"

namespace grue {
namespace {

using UISlider = testing::UITestScene;

TEST_F(UISlider, PressingAndDraggingSetTheValueByTheFingersPlace) {
    SceneObject* track = Widget("Volume", 100, 500, 800, 50);
    auto* slider = track->AddComponent<Slider>();
    SceneObject* fill = Widget("Fill", 0, 0, 0, 0, track);
    auto* fillRect = fill->GetComponent<UIRect>();
    // With zero size and both x anchors at 0, the fill starts with no width and the full height of
    // the track; the slider then widens it by moving anchorMax.x.
    fillRect->anchorMax = {0.0f, 1.0f};
    slider->fillRect = fillRect;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    // The track spans 100 to 900, so x = 300 gives 200 / 800 = 0.25, and x = 1000 gives 1.125,
    // which is clamped to 1. That last value arrives with the release.
    Swipe({{300, 525}, {500, 525}, {1000, 525}});  // the last move runs past the right end
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(fillRect->anchorMax.x, 1.0f);

    slider->SetValue(0.5f);
    slider->SetValue(0.5f);  // unchanged: nobody hears it
    EXPECT_EQ(heard.size(), 4u);
}

class UICarouselScene : public testing::UITestScene {
protected:
    UICarouselScene() {
        carousel_ = Widget("Carousel", 0, 800, 1080, 400)->AddComponent<Carousel>();
        auto cell = SceneObject::Create("Cell");
        auto* rect = cell->AddComponent<UIRect>();
        rect->sizeDelta = {300, 300};  // centred in the carousel
        cell->AddComponent<Picture>();
        carousel_->cellTemplate = cell;
        carousel_->cellSpacing = 400;
        // Listeners go on before Fill, so a report made while filling would show up in the
        // recorded lists.
        carousel_->onSelectionChanged.AddListener([this](int i) { selections_.push_back(i); });
        carousel_->onCellTapped.AddListener([this](int i) { taps_.push_back(i); });
        carousel_->Fill(5, [](SceneObject& cell, int i) { cell.SetName("Cell " + std::to_string(i)); });
    }

    // Lays the tree out first, so that the rectangle reflects the current scroll position.
    float CellCentreX(int index) {
        UITree::Layout();
        return carousel_->GetCell(index)->GetComponent<UIRect>()->screenRect().center().x;
    }

    Carousel* carousel_ = nullptr;
    std::vector<int> selections_;
    std::vector<int> taps_;
};

TEST_F(UICarouselScene, ADragSnapsToTheNearestCellAndReportsIt) {
    EXPECT_EQ(carousel_->selectedIndex(), -1);
    EXPECT_EQ(carousel_->GetCell(4)->name(), "Cell 4");
    EXPECT_FLOAT_EQ(CellCentreX(0), 540.0f);

    Swipe({{1000, 1000}, {900, 1000}, {600, 1000}, {300, 1000}});  // 700 units: 1.75 cells
    // 1.75 rounds to cell 2, which rests at scroll 2 * 400 = 800. The report is checked before the
    // snap has been given its time.
    EXPECT_EQ(selections_, std::vector<int>{2});
    engine_.StepSeconds(Carousel::kSnapSeconds + 0.05);
    EXPECT_FLOAT_EQ(carousel_->scrollPosition(), 800.0f);
    EXPECT_NEAR(CellCentreX(2), 540.0f, 1e-3f);

    // A drag that ends nearest the selected cell goes back to it without a report.
    Swipe({{600, 1000}, {500, 1000}, {500, 1000}});
    engine_.StepSeconds(Carousel::kSnapSeconds + 0.05);
    EXPECT_EQ(selections_, std::vector<int>{2});
    EXPECT_FLOAT_EQ(carousel_->scrollPosition(), 800.0f);
    EXPECT_TRUE(taps_.empty());
}

TEST_F(UICarouselScene, TapsAndSelectCellSelectOnlyNewCells) {
    carousel_->SelectCell(2);
    engine_.StepSeconds(Carousel::kSnapSeconds + 0.05);
    // With cell 2 centred, cell 3 sits one spacing to the right, at 540 + 400 = 940, still on the
    // screen.
    Tap({CellCentreX(3), 1000});
    EXPECT_EQ(taps_, std::vector<int>{3});
    carousel_->SelectCell(3);  // already selected
    carousel_->SelectCell(5);  // no such cell
    carousel_->SelectCell(-1);
    // The centre is looked up again because the first tap set the carousel moving towards cell 3.
    Tap({CellCentreX(3), 1000});  // a tap on the selected cell is only a tap
    EXPECT_EQ(selections_, (std::vector<int>{2, 3}));
    EXPECT_EQ(taps_, (std::vector<int>{3, 3}));
}

TEST_F(UICarouselScene, DraggingOverAButtonInACellScrollsInsteadOfClicking) {
    int clicks = 0;
    auto cell = SceneObject::Create("ButtonCell");
    cell->AddComponent<UIRect>()->sizeDelta = {300, 300};
    cell->AddComponent<Picture>();
    cell->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    carousel_->cellTemplate = cell;
    carousel_->Fill(3, nullptr);

    // The drag covers 240 units, or 0.6 of a cell, so cell 1 is nearest. The pressed cell travels
    // with the finger, so coming up over the same button must not be enough for a click.
    Swipe({{540, 1000}, {400, 1000}, {300, 1000}});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(selections_, std::vector<int>{1});
    engine_.StepSeconds(Carousel::kSnapSeconds + 0.05);
    Tap({540, 1000});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace grue
