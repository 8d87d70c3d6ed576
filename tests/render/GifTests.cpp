/*
 * Covers the GIF path from bytes to screen: encoding and decoding, choosing a frame by time, the
 * generated glitch picture, the component that animates a texture, and the overlay that shows it.
 * Most of the tests share one tiny two-frame animation, encoded on the spot, so the expected
 * colours and times can be worked out by hand. The last two run inside a test engine, whose steps
 * drive the components.
 */
#include <gtest/gtest.h>

#include "content/visuals/GlitchOverlay.h"
#include "content/visuals/GlitchPicture.h"
#include "effects/GifUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/render/GifAnimation.h"
#include "platform/render/GifPlayer.h"
#include "platform/ui/RawPicture.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Frames hold indices into this list. Black at index 0 is never seen, because the frames below use
// that index as their see-through one.
const std::vector<glm::u8vec3> kPalette = {{0, 0, 0}, {255, 0, 0}, {0, 0, 255}};

// Two 2 × 1 frames: red|blue, then a frame whose left pixel is see-through and right one red.
std::vector<std::uint8_t> TwoFrames(bool clearAfterFirst) {
    // Delays are in hundredths of a second: 20 and 50 decode to 0.2 s and 0.5 s, a loop of 0.7 s.
    GifAnimation::IndexedFrame first{{1, 2}, 20, 0, clearAfterFirst};
    GifAnimation::IndexedFrame second{{0, 1}, 50, 0, false};
    return GifAnimation::Encode(2, 1, kPalette, {first, second});
}

TEST(GifAnimation, FramesComeBackWithTheirColoursAndDelays) {
    GifAnimation gif = GifAnimation::Decode(TwoFrames(false));
    ASSERT_EQ(gif.frames().size(), 2u);
    EXPECT_EQ(gif.width(), 2);
    EXPECT_EQ(gif.height(), 1);
    EXPECT_EQ(gif.frames()[0].image->At(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(gif.frames()[0].image->At(1, 0), glm::u8vec4(0, 0, 255, 255));
    EXPECT_FLOAT_EQ(gif.frames()[0].duration, 0.2f);
    EXPECT_FLOAT_EQ(gif.loopDuration(), 0.7f);
}

TEST(GifAnimation, SeeThroughPixelsShowWhatTheDisposalLeft) {
    // Kept: the second frame's clear pixel still shows the first frame's red.
    EXPECT_EQ(GifAnimation::Decode(TwoFrames(false)).frames()[1].image->At(0, 0),
              glm::u8vec4(255, 0, 0, 255));
    // Cleared: it shows nothing.
    EXPECT_EQ(GifAnimation::Decode(TwoFrames(true)).frames()[1].image->At(0, 0).a, 0);
    // The right pixel is drawn by the second frame itself, so the disposal must not affect it.
    EXPECT_EQ(GifAnimation::Decode(TwoFrames(true)).frames()[1].image->At(1, 0), glm::u8vec4(255, 0, 0, 255));
}

TEST(GifAnimation, PlaybackLoopsThroughTheFrameTimes) {
    GifAnimation gif = GifAnimation::Decode(TwoFrames(false));
    struct Case {
        double seconds;
        std::size_t frame;
    };
    // Times wrap at 0.7 s: 7.3 is ten loops and 0.3 s, which falls in the second frame. The
    // samples beside a change keep 0.01 s away from it, so rounding cannot tip them over.
    for (Case c : {Case{0.0, 0}, Case{0.19, 0}, Case{0.21, 1}, Case{0.69, 1}, Case{0.71, 0}, Case{7.3, 1}}) {
        EXPECT_EQ(gif.FrameAt(c.seconds), c.frame) << c.seconds;
    }
}

TEST(GifAnimation, BrokenBytesAreRefused) {
    std::vector<std::uint8_t> bytes = TwoFrames(false);
    EXPECT_THROW(GifAnimation::Decode(std::vector<std::uint8_t>{'G', 'I', 'F'}), std::runtime_error);
    // Half the stream still begins with a proper header, so this reaches a different failure from
    // the three bytes above.
    bytes.resize(bytes.size() / 2);
    EXPECT_THROW(GifAnimation::Decode(bytes), std::runtime_error);
    // One index cannot fill a 2 × 1 picture.
    EXPECT_THROW(GifAnimation::Encode(2, 1, kPalette, {GifAnimation::IndexedFrame{{1}, 10}}),
                 std::invalid_argument);
}

TEST(GlitchPicture, IsAnAnimatedPictureWithHolesAndInk) {
    GifAnimation gif = GifAnimation::Decode(MakeGlitchGif());
    ASSERT_GE(gif.frames().size(), 2u);
    const Image& frame = *gif.frames()[0].image;
    int clear = 0, ink = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) (frame.At(x, y).a == 0 ? clear : ink)++;
    // The bounds are loose on purpose of shape, not exact art: holes number over a quarter of the
    // inked pixels, and the ink would fill more than four rows.
    EXPECT_GT(clear, ink / 4);
    EXPECT_GT(ink, frame.width() * 4);
    EXPECT_NE(gif.frames()[0].image->pixels(), gif.frames()[1].image->pixels());
}

TEST(GifPlayer, AnimatesItsTextureWithTheFrameTime) {
    testing::TestEngine test;
    auto animation = std::make_shared<const GifAnimation>(GifAnimation::Decode(TwoFrames(false)));
    auto object = SceneObject::Create("Glitch");
    object->AddComponent<GifPlayer>()->animation = animation;
    auto* player = test->Adopt(object)->GetComponent<GifPlayer>();
    ASSERT_TRUE(player->texture());
    // This compares pointers, not pixels: the texture must share the animation's own image instead
    // of holding a copy.
    EXPECT_EQ(player->texture()->shared(), animation->frames()[0].image);
    // 0.25 s is past the first frame's 0.2 s. The later 0.5 s brings the total to 0.75 s, past the
    // loop's end and back in the first frame.
    test.StepSeconds(0.25);
    EXPECT_EQ(player->currentFrame(), 1u);
    EXPECT_EQ(player->texture()->shared(), animation->frames()[1].image);
    test.StepSeconds(0.5);
    EXPECT_EQ(player->currentFrame(), 0u);
}

TEST(GifUtil, ShowsAndHidesTheGlitchAndKeepsOneInstance) {
    testing::TestEngine test;
    SceneObject* overlay = test->Adopt(MakeGlitchOverlay());
    test.Step();
    ASSERT_EQ(GifUtil::Instance, overlay->GetComponent<GifUtil>());
    RawPicture* picture = GifUtil::Instance->glitchImage.get();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->texture, GifUtil::Instance->gifPlayer->texture());
    // The picture is hidden by its alpha alone, so Play and Stop need only change the colour.
    EXPECT_EQ(picture->color, glm::vec4(255, 255, 255, 0));
    GifUtil::Instance->Play();
    EXPECT_EQ(picture->color, glm::vec4(255, 255, 255, 255));
    GifUtil::Instance->Stop();
    EXPECT_EQ(picture->color.a, 0.0f);

    // A second one, as a reloaded scene would bring, removes itself.
    Ref<SceneObject> second(test->Adopt(MakeGlitchOverlay()));
    // The duplicate is gone only after a step, and the Ref then tests false; a plain pointer could
    // not show that.
    test.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GifUtil::Instance, overlay->GetComponent<GifUtil>());
}

}  // namespace
}  // namespace grue
