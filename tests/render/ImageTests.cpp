#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Image.h"

namespace grue {
namespace {

// A 3 × 2 picture whose every pixel differs, so a wrong row order or channel order shows.
Image Sample() {
    Image image(3, 2);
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

}  // namespace
}  // namespace grue
