/*
 * Checks the two pure conversions behind window input: pointer and touch positions into screen
 * coordinates with y up, and held keys into axis values from -1 to 1. Nothing here needs a window
 * or an engine.
 */
#include <gtest/gtest.h>

#include "platform/app/KeyAxes.h"
#include "platform/app/ScreenPoints.h"

namespace grue {
namespace {

TEST(ScreenPoints, TheWindowsTopLeftBecomesTheScreensTopLeftWithYUp) {
    // A 540 × 1170 window showing a half-resolution screen.
    glm::vec2 topLeft = WindowToScreen({0, 0}, {540, 1170}, {270, 585});
    // A pixel counts at its centre: (0 + 0.5) * 270 / 540 = 0.25 across, and 585 - 0.25 = 584.75
    // up.
    EXPECT_NEAR(topLeft.x, 0.25f, 1e-4f);
    EXPECT_NEAR(topLeft.y, 584.75f, 1e-4f);
    glm::vec2 bottomRight = WindowToScreen({539, 1169}, {540, 1170}, {270, 585});
    EXPECT_NEAR(bottomRight.x, 269.75f, 1e-4f);
    EXPECT_NEAR(bottomRight.y, 0.25f, 1e-4f);

    // Touches come as fractions of the screen with y down: 0.5 * 1080 = 540, (1 - 0.25) * 2340 =
    // 1755.
    EXPECT_EQ(TouchToScreen({0.5f, 0.25f}, {1080, 2340}), glm::vec2(540, 1755));
}

TEST(KeyAxes, ArrowsAndLettersGiveTheRawAxes) {
    using Key = KeyAxes::Key;
    KeyAxes keys;
    keys.Set(Key::W, true);
    EXPECT_EQ(keys.vertical(), 1.0f);
    keys.Set(Key::Up, true);
    keys.Set(Key::W, false);
    EXPECT_EQ(keys.vertical(), 1.0f);  // the arrow still holds it
    keys.Set(Key::S, true);
    EXPECT_EQ(keys.vertical(), 0.0f);  // opposite keys cancel
    keys.Set(Key::A, true);
    EXPECT_EQ(keys.horizontal(), -1.0f);
    keys.Set(Key::Right, true);
    EXPECT_EQ(keys.horizontal(), 0.0f);
    keys.ReleaseAll();
    EXPECT_EQ(keys.vertical(), 0.0f);
    EXPECT_EQ(keys.horizontal(), 0.0f);
}

}  // namespace
}  // namespace grue
