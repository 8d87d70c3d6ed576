/*
 * Checks how UITree::Layout turns a widget's anchors, pivot, position and size into a rectangle in
 * screen pixels, with y counted from the bottom. A table covers the plain arithmetic; the other
 * tests move an object's transform, change the screen size and place a copy. Each one sets its
 * values first and calls Layout before reading the result, as the rectangles are worked out there.
 */
#include <gtest/gtest.h>

#include "UITestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UITree.h"

namespace grue {
namespace {

using UILayout = testing::UITestScene;

struct RectSpec {
    // The size is added to the span between the anchors, so it is the full size only where the
    // anchors meet. Stretched over 1080 × 2340, a size of -100, -100 gives 980 × 2240.
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
};

constexpr RectSpec kFullStretch{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

struct LayoutCase {
    const char* name;
    glm::ivec2 screen;
    RectSpec parent;
    RectSpec child;
    Rect expected;  // screen pixels
};

void Apply(UIRect& rect, const RectSpec& desc) {
    rect.anchorMin = desc.anchorMin;
    rect.anchorMax = desc.anchorMax;
    rect.pivot = desc.pivot;
    rect.anchoredPosition = desc.position;
    rect.sizeDelta = desc.size;
}

void ExpectNear(const Rect& actual, const Rect& expected, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << name;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << name;
}

// In the upper-right case the pivot lies at 1080 - 20, 2340 - 30 = 1060, 2310; with the pivot at
// the widget's own upper-right corner, taking off 100 × 50 gives 960, 2260.
TEST_F(UILayout, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    // The canvas is authored for 1080 × 2340; a smaller screen scales everything by its width.
    const LayoutCase cases[] = {
        {"centred",
         {1080, 2340},
         kFullStretch,
         {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
         {440, 1120, 200, 100}},
        {"stretched with margins",
         {1080, 2340},
         kFullStretch,
         {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -100}},
         {50, 50, 980, 2240}},
        {"pinned to the upper-right corner",
         {1080, 2340},
         kFullStretch,
         {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}},
         {960, 2260, 100, 50}},
        {"left half of a centred panel",
         {1080, 2340},
         {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {400, 400}},
         {{0, 0}, {.5f, 1}, {0, 0}, {0, 0}, {0, 0}},
         {340, 970, 200, 400}},
        {"half-resolution screen",
         {540, 1170},
         kFullStretch,
         {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
         {220, 560, 100, 50}},
    };
    for (const auto& c : cases) {
        engine_->SetScreenSize(c.screen.x, c.screen.y);
        // Stays the same for each case, so the screen alone sets the scale: 540 / 1080 = 0.5 turns
        // the centred 440, 1120, 200, 100 into 220, 560, 100, 50.
        canvas_->referenceResolution = {1080, 2340};
        SceneObject* parent = engine_->CreateObject("Panel", canvasObject_);
        Apply(*parent->AddComponent<UIRect>(), c.parent);
        SceneObject* child = engine_->CreateObject("Widget", parent);
        auto* rect = child->AddComponent<UIRect>();
        Apply(*rect, c.child);
        UITree::Layout();
        ExpectNear(rect->screenRect(), c.expected, c.name);
        // The world position is the pivot's screen pixel.
        glm::vec2 pivotPixel = c.expected.min() + c.child.pivot * c.expected.size();
        EXPECT_NEAR(child->position().x, pivotPixel.x, 1e-3f) << c.name;
        EXPECT_NEAR(child->position().y, pivotPixel.y, 1e-3f) << c.name;
        // Takes this case's panel out of the tree before the next one is laid out.
        engine_->DestroyImmediate(parent);
    }
}

TEST_F(UILayout, MovingTheObjectMovesTheWidgetAndAnchorsSurviveAScreenChange) {
    SceneObject* badge = Widget("Badge", 0, 0, 100, 50);
    auto* rect = badge->GetComponent<UIRect>();
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec2(1.0f);  // upper-right corner
    rect->anchoredPosition = {-20, -30};
    UITree::Layout();

    // A tween or a placed copy moves the transform: the widget goes there and stays there.
    badge->SetPosition({500, 600, 0});
    UITree::Layout();
    // The layout has read the move back as the pivot's offset from the anchor, here -580, -1740
    // from the upper-right corner. Without that, the next layout would pull the widget back.
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(500 - 1080, 600 - 2340));
    ExpectNear(rect->screenRect(), {400, 550, 100, 50}, "moved");

    // A taller screen keeps the widget at its distance from the upper-right corner.
    rect->anchoredPosition = {-20, -30};
    UITree::Layout();
    engine_->SetScreenSize(1080, 2400);
    canvas_->referenceResolution = {1080, 2340};
    UITree::Layout();
    // The width is unchanged, so the scale stays 1 and only the corner rises: 2400 - 30 - 50 =
    // 2320.
    ExpectNear(rect->screenRect(), {960, 2320, 100, 50}, "taller screen");
}

TEST_F(UILayout, ACopyPlacedAtAScreenPointAppearsThere) {
    SceneObject* icon = Widget("Icon", 10, 10, 40, 40);
    icon->SetActive(false);
    // The copy also takes over the icon's anchored position, and the point given here must win
    // over it in the first layout.
    SceneObject* copy =
        engine_->Instantiate(*icon, glm::vec3(300, 700, 0), glm::quat(1, 0, 0, 0), canvasObject_);
    copy->SetActive(true);
    UITree::Layout();
    EXPECT_EQ(copy->position(), glm::vec3(300, 700, 0));
    // The rectangle starts at the very point given, which holds for a pivot at the lower-left
    // corner.
    ExpectNear(copy->GetComponent<UIRect>()->screenRect(), {300, 700, 40, 40}, "copy");
}

}  // namespace
}  // namespace grue
