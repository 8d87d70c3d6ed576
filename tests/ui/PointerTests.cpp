/*
 * Checks how touches find widgets and turn into button clicks, from a bare raycast up to whole
 * finger gestures. Canvas units equal screen pixels, so widget rectangles and touch points compare
 * directly. Raycasts and pointer queries are answered straight after the widgets are placed, while
 * clicks need frames to pass, which Tap and Swipe step through. Listeners carry the results into
 * counters local to each test.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UITree.h"

namespace grue {
namespace {

using UIPointer = testing::UITestScene;

// Lower spans 100 to 400 and Upper 200 to 500 on both axes, so (150, 150) lies in Lower alone and
// (250, 250) in both.
TEST_F(UIPointer, TheTopmostWidgetTakesTheTouch) {
    int clicks = 0;
    Button* lower = MakeButton("Lower", 100, 100, 300, 300, &clicks);
    Button* upper = MakeButton("Upper", 200, 200, 300, 300, &clicks);  // later sibling: on top
    EXPECT_EQ(UITree::Raycast({150, 150}), lower->gameObject());
    EXPECT_EQ(UITree::Raycast({250, 250}), upper->gameObject());

    // A child lies over its parent.
    Button* child = MakeButton("Child", 10, 10, 50, 50, &clicks, lower->gameObject());
    // The child's offset counts from Lower's corner: 100 + 10 puts it at 110 to 160, so (115, 115)
    // is inside both.
    EXPECT_EQ(UITree::Raycast({115, 115}), child->gameObject());

    // Canvases stack by sort order, whatever order they were enabled in.
    auto coveringCanvas = [&](const char* name, int sortOrder) {
        SceneObject* object = engine_->CreateObject(name);
        object->AddComponent<Canvas>()->sortOrder = sortOrder;
        SceneObject* cover = Widget(std::string(name) + " cover", 0, 0, 1080, 2340, object);
        cover->AddComponent<Picture>()->raycastTarget = true;
        return cover;
    };
    SceneObject* overlay = coveringCanvas("Overlay", 5);
    // Created last but with the lowest order, so stacking by creation order would put this cover
    // on top and fail the check below.
    coveringCanvas("Backdrop", -1);
    EXPECT_EQ(UITree::Raycast({250, 250}), overlay);
}

TEST_F(UIPointer, TouchesOverDecorationsReachTheGame) {
    int clicks = 0;
    MakeButton("Play", 100, 100, 200, 100, &clicks);
    // raycastTarget stays at its default, which the test expects to be off.
    Widget("Logo", 500, 500, 200, 200)->AddComponent<Picture>();
    Widget("Panel", 500, 900, 200, 200)->AddComponent<Picture>()->raycastTarget = true;

    EXPECT_TRUE(ui_.IsPointerOverInteractable({150, 150}));
    EXPECT_FALSE(ui_.IsPointerOverInteractable({600, 600}));   // a decoration
    EXPECT_TRUE(ui_.IsPointerOverInteractable({600, 1000}));   // a picture that catches touches
    EXPECT_FALSE(ui_.IsPointerOverInteractable({900, 2000}));  // bare game

    // Asks again about the point that hit the Play button above, so only the canvas switch can
    // change the answer.
    canvas_->pointerInputEnabled = false;  // the game is not playable
    EXPECT_FALSE(ui_.IsPointerOverInteractable({150, 150}));
}

TEST_F(UIPointer, GroupsAndTheInteractableSwitchDecideWhetherAButtonClicks) {
    struct Case {
        const char* name;
        float alpha;
        bool blocksRaycasts;
        bool groupInteractable;
        bool buttonInteractable;
        bool clicks;
        bool overInterface;
    };
    // The last two rows separate the two results: a button that may not click still covers the
    // game. At alpha 0 the blocksRaycasts value decides: with true the touch passes through, with
    // false the button still clicks. No row pairs false with a visible group.
    const Case cases[] = {
        {"visible", 1.0f, true, true, true, true, true},
        {"half faded", 0.5f, true, true, true, true, true},
        {"hidden menu", 0.0f, true, true, true, false, false},
        {"hidden but still catching", 0.0f, false, true, true, true, true},
        {"group not interactable", 1.0f, true, false, true, false, true},
        {"disabled button", 1.0f, true, true, false, false, true},
    };
    for (const auto& c : cases) {
        int clicks = 0;
        SceneObject* menu = Widget("Menu", 0, 0, 1080, 2340);
        auto* group = menu->AddComponent<TransparencyGroup>();
        group->alpha = c.alpha;
        group->blocksRaycasts = c.blocksRaycasts;
        group->interactable = c.groupInteractable;
        Button* button = MakeButton("Restart", 400, 400, 200, 100, &clicks, menu);
        button->interactable = c.buttonInteractable;

        EXPECT_EQ(ui_.IsPointerOverInteractable({500, 450}), c.overInterface) << c.name;
        Tap({500, 450});
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.name;
        // The listener holds the address of this iteration's counter, so the button must go before
        // the counter does. A menu left behind would also share the screen with the next case.
        engine_->DestroyImmediate(menu);
    }
}

TEST_F(UIPointer, AClickNeedsTheFingerToComeUpOverTheButtonItWentDownOn) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> path;
        int clicks;
    };
    // The button spans 100 to 300, so x = 400 is off it. Swipe presses at the first point and
    // releases at the last; a repeated last point gives the finger a frame there before it lifts.
    const Case cases[] = {
        {"tap", {{150, 150}, {150, 150}}, 1},
        {"slid off before release", {{150, 150}, {400, 150}, {400, 150}}, 0},
        {"slid off and back", {{150, 150}, {400, 150}, {160, 150}}, 1},
        {"went down beside it", {{400, 150}, {150, 150}, {150, 150}}, 0},
    };
    for (const auto& c : cases) {
        int clicks = 0;
        Button* button = MakeButton("Button", 100, 100, 200, 200, &clicks);
        Swipe(c.path);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        engine_->DestroyImmediate(button->gameObject());
    }
}

TEST_F(UIPointer, TheClickFiresInTheFrameThatShowsTheFingerLeaving) {
    int clicks = 0;
    int pressStarts = 0;
    int pressEnds = 0;
    Button* button = MakeButton("Button", 100, 100, 200, 200, &clicks);
    button->onPressStart.AddListener([&] { ++pressStarts; });
    button->onPressEnd.AddListener([&] { ++pressEnds; });

    // Input is queued first and takes effect in the following Step, so each check below sees
    // exactly one frame's change.
    engine_->input().FingerDown(0, {150, 150});
    engine_.Step();
    EXPECT_EQ(pressStarts, 1);
    EXPECT_TRUE(button->isPressed());
    engine_->input().FingerMove(0, {500, 500});
    engine_.Step();
    EXPECT_FALSE(button->isPressed());  // the pressed look follows the finger
    engine_->input().FingerMove(0, {150, 150});
    engine_.Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(clicks, 0);

    engine_->input().FingerUp(0, {150, 150});
    engine_.Step();
    EXPECT_EQ(engine_->input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(clicks, 1);
    // The total is still one after the finger slid off and came back, so leaving the button
    // mid-press must not raise onPressEnd.
    EXPECT_EQ(pressEnds, 1);
    engine_.Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIPointer, AListenerBoundToATemplateFollowsItsCopy) {
    struct Counter : Cloneable<Counter> {
        int count = 0;
        void Add() { ++count; }
    };
    auto prototype = SceneObject::Create("Prototype");
    auto* rect = prototype->AddComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(0.0f);
    rect->sizeDelta = {200, 200};
    auto* counter = prototype->AddComponent<Counter>();
    // Binding by component and member function lets the copy be pointed at its own Counter. A
    // lambda capturing the pointer would go on counting in the prototype.
    prototype->AddComponent<Button>()->onClick.AddListener(counter, &Counter::Add);

    // The rectangle spans 0 to 200 from the canvas corner, so the tap lands in its middle. The
    // prototype has no Picture, so Button must catch touches without one.
    SceneObject* copy = engine_->Instantiate(*prototype, canvasObject_);
    Tap({100, 100});
    EXPECT_EQ(copy->GetComponent<Counter>()->count, 1);
    EXPECT_EQ(counter->count, 0);
}

}  // namespace
}  // namespace grue
