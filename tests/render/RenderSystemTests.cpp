/*
 * Checks how the render scale links the output size to the screen size the game reads. Each test
 * builds an engine and then a headless renderer on top of it. Output size times scale gives the
 * screen size, which has to come out alike from the renderer, the engine and captured images. The
 * last test covers captures, both direct and requested.
 */
#include <gtest/gtest.h>

#include "platform/app/DisplaySettings.h"
#include "platform/render/HeadlessRenderer.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

glm::ivec2 EngineScreen(Engine& engine) {
    return {engine.screenWidth(), engine.screenHeight()};
}

TEST(RenderSystem, QualityScalesTheScreenTheGameSees) {
    testing::TestEngine test;
    HeadlessRenderer renderer(test.engine(), {540, 1170});
    struct Case {
        float scale;
        glm::ivec2 screen;
    };
    // The three quality levels' factors, truncated like the options' own arithmetic.
    for (Case c : {Case{0.5f, {270, 585}}, Case{2.0f / 3.0f, {360, 780}}, Case{1.0f, {540, 1170}}}) {
        renderer.SetRenderScale(c.scale);
        EXPECT_EQ(renderer.screenSize(), c.screen) << c.scale;
        EXPECT_EQ(EngineScreen(test.engine()), c.screen) << c.scale;
        EXPECT_EQ(renderer.CaptureScreen().width(), c.screen.x);
        EXPECT_EQ(renderer.CaptureScreen().height(), c.screen.y);
    }
}

TEST(RenderSystem, AResizedWindowKeepsTheQualityLevel) {
    testing::TestEngine test;
    HeadlessRenderer renderer(test.engine(), {540, 1170});
    renderer.SetRenderScale(0.5f);
    // The factor is kept, not the pixel count: 1080 x 2340 at 0.5 gives 540 x 1170, not the
    // earlier 270 x 585.
    renderer.SetOutputSize({1080, 2340});
    EXPECT_EQ(EngineScreen(test.engine()), glm::ivec2(540, 1170));
}

TEST(RenderSystem, TheOptionsResolutionReachesTheRenderer) {
    testing::TestEngine test;
    HeadlessRenderer renderer(test.engine(), {1080, 2340});
    DisplaySettings::SetResolution(720, 1560);
    EXPECT_EQ(renderer.screenSize(), glm::ivec2(720, 1560));
    // 720 x 1560 is two thirds of the output on both axes. The request is held as that ratio, so
    // the 540 x 1170 output below yields 360 x 780.
    EXPECT_FLOAT_EQ(renderer.renderScale(), 720.0f / 1080.0f);
    renderer.SetOutputSize({540, 1170});
    EXPECT_EQ(renderer.screenSize(), glm::ivec2(360, 780));
}

TEST(RenderSystem, RefusesAScaleThatShowsNothing) {
    testing::TestEngine test;
    HeadlessRenderer renderer(test.engine(), {540, 1170});
    EXPECT_THROW(renderer.SetRenderScale(0.0f), std::invalid_argument);
    EXPECT_THROW(renderer.SetRenderScale(-1.0f), std::invalid_argument);
    // A refused scale leaves the previous one in force, here full size.
    EXPECT_EQ(renderer.screenSize(), glm::ivec2(540, 1170));
    // 3 * 0.01 would truncate to 0, so each side is held at one pixel or more.
    EXPECT_EQ(RenderSystem::ScaledSize({3, 3}, 0.01f), glm::ivec2(1, 1));
}

TEST(RenderSystem, AHeadlessCaptureIsABlankPictureOfTheScreen) {
    testing::TestEngine test;
    HeadlessRenderer renderer(test.engine(), {64, 128});
    test.Step();
    Image shot = renderer.CaptureScreen();
    ASSERT_EQ(shot.width(), 64);
    ASSERT_EQ(shot.height(), 128);
    EXPECT_EQ(shot.At(10, 100), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(RenderSystem::Current(), &renderer);
    // A requested one is there at the next poll, once.
    EXPECT_FALSE(renderer.TryTakeCapture());
    renderer.RequestScreenCapture();
    std::optional<Image> requested = renderer.TryTakeCapture();
    ASSERT_TRUE(requested);
    EXPECT_EQ(requested->pixels(), shot.pixels());
    EXPECT_FALSE(renderer.TryTakeCapture());
}

}  // namespace
}  // namespace grue
