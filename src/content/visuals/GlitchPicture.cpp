/*
 * Draws the glitch as indexed pixels and encodes the frames into one GIF. Each frame starts
 * see-through, then takes 10 to 19 torn bands and, over them, a sprinkle of static. One generator
 * runs through all the frames, so an extra or missing draw anywhere changes everything after it.
 */
#include "content/visuals/GlitchPicture.h"

#include <algorithm>

#include "platform/render/GifAnimation.h"

namespace grue {
namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 234;
constexpr int kFrames = 10;
constexpr int kFrameCentiseconds = 6;

// 0 is see-through; the rest are the split channels of a broken screen.
const std::vector<glm::u8vec3> kPalette = {
    {0, 0, 0},     {0, 0, 0},     {255, 255, 255}, {0, 255, 255},   {255, 0, 255},
    {255, 40, 60}, {40, 255, 90}, {40, 20, 70},    {120, 120, 140}, {20, 60, 255},
};
constexpr std::uint8_t kClear = 0;
// Index 1 is black like index 0, but it is opaque, since only index 0 is marked transparent.
constexpr std::uint8_t kFirstInk = 1;

// A fixed little generator: the picture is the same on every machine and every run.
class Scrambler {
public:
    // The seed must not be zero: shifts and xors of zero give zero for ever.
    explicit Scrambler(std::uint32_t seed) : state_(seed) {}
    std::uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // Gives 0 to n - 1; n must be positive, as it is the divisor.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint32_t state_;
};

void Band(std::vector<std::uint8_t>& pixels, Scrambler& rng, int top, int height) {
    int shift = rng.Below(kWidth);
    int from = rng.Below(kWidth / 2);
    // A band is at least 36 pixels wide and stops at the right edge: from 50 with a draw of 60
    // gives 146, cut to 108.
    int to = std::min(kWidth, from + kWidth / 3 + rng.Below(kWidth));
    std::uint8_t ink =
        static_cast<std::uint8_t>(kFirstInk + rng.Below(static_cast<int>(kPalette.size()) - 1));
    for (int y = top; y < std::min(kHeight, top + height); ++y) {
        for (int x = from; x < to; ++x) {
            // Torn edges: some pixels of the band drop out, a few take another channel.
            int roll = rng.Below(16);
            if (roll == 0) continue;
            // Picks cyan, magenta or red (indices 3 to 5) by column, the band's shift moving the
            // sequence sideways.
            std::uint8_t colour = roll == 1 ? static_cast<std::uint8_t>(3 + (x + shift) % 3) : ink;
            pixels[static_cast<std::size_t>(y) * kWidth + x] = colour;
        }
    }
}

void Static(std::vector<std::uint8_t>& pixels, Scrambler& rng) {
    // 108 * 234 / 12 makes 2106 specks of white or grey; several may land on the same pixel.
    for (int i = 0; i < kWidth * kHeight / 12; ++i) {
        pixels[static_cast<std::size_t>(rng.Below(kWidth * kHeight))] =
            static_cast<std::uint8_t>(rng.Below(2) ? 2 : 8);
    }
}

}  // namespace

std::vector<std::uint8_t> MakeGlitchGif() {
    Scrambler rng(0x9e3779b9u);
    std::vector<GifAnimation::IndexedFrame> frames;
    for (int f = 0; f < kFrames; ++f) {
        GifAnimation::IndexedFrame frame;
        frame.indices.assign(static_cast<std::size_t>(kWidth) * kHeight, kClear);
        int bands = 10 + rng.Below(10);
        for (int b = 0; b < bands; ++b) Band(frame.indices, rng, rng.Below(kHeight), 1 + rng.Below(20));
        Static(frame.indices, rng);
        frame.delayCentiseconds = kFrameCentiseconds + rng.Below(6);
        frame.transparentIndex = kClear;
        frame.clearAfter = true;
        frames.push_back(std::move(frame));
    }
    return GifAnimation::Encode(kWidth, kHeight, kPalette, frames);
}

}  // namespace grue
