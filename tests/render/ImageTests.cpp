/*
 * Exercises PNG encoding and decoding in memory and on disk, the refusal of bad or oversized
 * input, and shrinking to fit a box. The pictures and headers are built in code, so expected
 * pixels can be worked out by hand and no asset files are needed. Failures are reported through
 * empty or false results, which the tests check before using a picture.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Image.h"

namespace grue {
namespace {

// A 3 × 2 picture whose every pixel differs, so a wrong row order or channel order shows.
Image Sample() {
    Image image(3, 2);
    // Red runs 0, 40, 80 along a row and green is 0 or 100 by row. Alpha 200 is neither 0 nor 255,
    // so a lost alpha channel shows too.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.Set(x, y, {static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(100 * y), 7, 200});
    return image;
}

TEST(Image, PngKeepsEveryPixelThroughMemoryAndFile) {
    Image original = Sample();
    auto decoded = Image::DecodePng(original.EncodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixels(), original.pixels());

    std::filesystem::path file = ::testing::TempDir() + "grue-png-round-trip.png";
    ASSERT_TRUE(original.WritePng(file));
    auto read = Image::ReadPng(file);
    // Removed before the assertion below, which leaves the test on failure and would leave the
    // file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->pixels(), original.pixels());
}

TEST(Image, WhatIsNotAPictureReadsAsNothing) {
    std::vector<std::uint8_t> junk = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    EXPECT_FALSE(Image::DecodePng(junk));
    EXPECT_FALSE(Image::ReadPng("/nonexistent/grue/picture.png"));
    EXPECT_FALSE(Sample().WritePng("/nonexistent/grue/picture.png"));
}

// The start of a PNG file: its signature and a header chunk giving the picture's size.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    // The 13 is the length of the chunk's data: two 4-byte sides and five more bytes.
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                       0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    for (std::uint32_t side : {width, height}) {
        // PNG stores numbers high byte first: 30000 is 0x7530 and becomes 0, 0, 0x75, 0x30.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<std::uint8_t>(side >> shift));
    }
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // RGBA, 8 bits; then a CRC left zero
    return bytes;
}

TEST(Image, APictureLargerThanAnyScreenIsRefusedBeforeItIsDecoded) {
    // A few bytes can claim a picture of gigabytes.
    EXPECT_FALSE(Image::DecodePng(PngHeader(30000, 30000)));
    EXPECT_FALSE(Image::DecodePng(PngHeader(Image::kMaxSide + 1, 1)));
    struct Case {
        int width, height;
        bool read;
    };
    for (const Case& c : {Case{Image::kMaxSide, 1, true}, Case{Image::kMaxSide + 1, 1, false},
                          Case{1, Image::kMaxSide + 1, false}}) {
        // These are complete pictures, unlike the bare headers above, so only their size can get
        // them refused.
        auto decoded = Image::DecodePng(Image(c.width, c.height).EncodePng());
        EXPECT_EQ(decoded.has_value(), c.read) << c.width << " x " << c.height;
    }
}

TEST(Image, FitWithinShrinksToTheSizeKeepingProportionsAndAveraging) {
    // Left half dark, right half light, 8 × 4.
    Image wide(8, 4, {0, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) wide.Set(x, y, {200, 100, 50, 255});
    // Halving both sides gives 4 × 2. Each new pixel covers a 2 × 2 block lying wholly in one
    // half, so the colours stay unmixed.
    Image fitted = wide.FitWithin({4, 4});
    ASSERT_EQ(fitted.width(), 4);
    ASSERT_EQ(fitted.height(), 2);
    EXPECT_EQ(fitted.At(0, 0), glm::u8vec4(0, 0, 0, 255));
    EXPECT_EQ(fitted.At(3, 1), glm::u8vec4(200, 100, 50, 255));
    // One pixel covers both halves equally: (0 + 200) / 2 = 100, and likewise 50 and 25.
    Image blended = wide.FitWithin({1, 1});
    ASSERT_EQ(blended.width(), 1);
    EXPECT_EQ(blended.At(0, 0), glm::u8vec4(100, 50, 25, 255));
    EXPECT_EQ(wide.FitWithin({16, 16}).pixels(), wide.pixels()) << "a picture that fits stays as it is";
}

}  // namespace
}  // namespace grue
