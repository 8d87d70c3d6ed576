#include "content/visuals/LoadingMovie.h"

#include <algorithm>
#include <cmath>

#include "content/visuals/Palette.h"
#include "platform/render/GifAnimation.h"

namespace grue {
namespace {

constexpr int kWidth = 90;
constexpr int kHeight = 195;
constexpr int kFrames = 60;
constexpr int kFrameCentiseconds = 10;
constexpr float kFrameSec = kFrameCentiseconds / 100.0f;

constexpr int kRowHeight = 15;
constexpr int kTile = 15;
constexpr float kHopSec = 0.5f;
// Part of each hop spent in the air; the rest the Grue waits.
constexpr float kAirborne = 0.6f;
// The camera follows the Grue at its average pace, so the strip scrolls evenly under it.
constexpr float kScrollPerSec = kRowHeight / kHopSec;
constexpr int kGrueSize = 11;
constexpr int kCarSpacing = 45, kCarLength = 18;
constexpr int kLogSpacing = 50, kLogLength = 30;
// Where the Grue starts: low on the screen, with the strip ahead of it in view.
constexpr int kStartRow = 4;

enum Colour : std::uint8_t {
    kGrassLight,
    kGrassDark,
    kRoad,
    kStripe,
    kWater,
    kRipple,
    kLog,
    kLeaves,
    kCar,
    kWindow,
    kGrueBody,
    kGrueEye,
    kGruePupil,
    kShadow,
};

glm::u8vec3 Rgb(const glm::vec4& c) {
    return glm::u8vec3(glm::round(glm::vec3(c) * 255.0f));
}

const std::vector<glm::u8vec3>& MoviePalette() {
    static const std::vector<glm::u8vec3> palette = {
        Rgb(Palette::kGrassLight), Rgb(Palette::kGrassDark),
        Rgb(Palette::kRoad),       Rgb(Palette::kRoadStripe),
        Rgb(Palette::kWater),      Rgb(glm::mix(Palette::kWater, glm::vec4(1), 0.35f)),
        Rgb(Palette::kLogBark),    Rgb(Palette::kLeaves),
        Rgb(Palette::kCarRed),     Rgb(Palette::kCarWindow),
        Rgb(Palette::kGrueBody),   Rgb(Palette::kGrueEye),
        Rgb(Palette::kGruePupil),  Rgb(glm::mix(Palette::kGrassDark, glm::vec4(0, 0, 0, 1), 0.4f)),
    };
    return palette;
}

// A fixed hash: the strip is the same on every machine and every run.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0) {
    std::uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

enum class RowKind { Grass, Road, River };

RowKind KindOf(int row) {
    if (row <= kStartRow) return RowKind::Grass;  // the Grue starts on safe ground
    const std::uint32_t roll = Hash(static_cast<std::uint32_t>(row)) % 10;
    return roll < 4 ? RowKind::Grass : roll < 7 ? RowKind::Road : RowKind::River;
}

// Cars and logs drift along their row; each row has its own speed and direction.
float LaneOffset(int row, float time) {
    const std::uint32_t h = Hash(static_cast<std::uint32_t>(row), 1);
    const float speed = 8.0f + static_cast<float>(h % 18);
    return (h & 0x100u ? speed : -speed) * time;
}

// Where x falls along the repeating pattern of movers of the row, from 0 to spacing.
int AlongLane(int row, int x, float time, int spacing) {
    const int phase =
        static_cast<int>(Hash(static_cast<std::uint32_t>(row), 2) % static_cast<std::uint32_t>(spacing));
    const int along = static_cast<int>(std::floor(static_cast<float>(x + phase) - LaneOffset(row, time)));
    return (along % spacing + spacing) % spacing;
}

std::uint8_t Ground(int row, int inRow, int x, float time) {
    const bool edge = inRow < 2 || inRow > kRowHeight - 3;
    switch (KindOf(row)) {
        case RowKind::Grass: {
            const int column = x / kTile;
            const bool tree =
                column != kWidth / kTile / 2 && Hash(static_cast<std::uint32_t>(row), column) % 5 == 0;
            const int inTile = x % kTile;
            if (tree && inTile > 2 && inTile < kTile - 3 && !edge) return kLeaves;
            return (column + row) % 2 ? kGrassLight : kGrassDark;
        }
        case RowKind::Road:
            if (const int inCar = AlongLane(row, x, time, kCarSpacing); !edge && inCar < kCarLength) {
                return inCar > 11 && inCar < 15 ? kWindow : kCar;
            }
            return inRow == kRowHeight / 2 && x % 12 < 6 ? kStripe : kRoad;
        case RowKind::River:
            if (!edge && AlongLane(row, x, time, kLogSpacing) < kLogLength) return kLog;
            return (x + inRow * 3 + static_cast<int>(time * 20.0f)) % 17 == 0 ? kRipple : kWater;
    }
    return kGrassLight;
}

void DrawGrue(std::vector<std::uint8_t>& pixels, int centreX, int centreY, int size, bool shadowOnly) {
    const int half = size / 2;
    for (int y = centreY - half; y <= centreY + half; ++y) {
        for (int x = centreX - half; x <= centreX + half; ++x) {
            if (y < 0 || y >= kHeight || x < 0 || x >= kWidth) continue;
            const int dx = x - centreX, dy = y - centreY;
            if (dx * dx + dy * dy > half * half + 2) continue;  // a round body
            std::uint8_t colour = shadowOnly ? kShadow : kGrueBody;
            if (!shadowOnly && dy == -half / 3 && (dx == -half / 2 || dx == half / 2)) colour = kGruePupil;
            if (!shadowOnly && dy == -half / 3 - 1 && std::abs(std::abs(dx) - half / 2) <= 1)
                colour = kGrueEye;
            pixels[static_cast<std::size_t>(y) * kWidth + x] = colour;
        }
    }
}

GifAnimation::IndexedFrame DrawFrame(float time) {
    GifAnimation::IndexedFrame frame;
    frame.indices.resize(static_cast<std::size_t>(kWidth) * kHeight);
    const float scroll = time * kScrollPerSec;
    for (int y = 0; y < kHeight; ++y) {
        // World height above the first row's bottom edge; screen rows run top-down.
        const int world = static_cast<int>(std::floor(scroll)) + (kHeight - 1 - y);
        const int row = world / kRowHeight, inRow = world % kRowHeight;
        for (int x = 0; x < kWidth; ++x)
            frame.indices[static_cast<std::size_t>(y) * kWidth + x] = Ground(row, inRow, x, time);
    }

    // The Grue leaps one row per hop and rests between leaps; the camera glides, so it bobs
    // a little up and down the screen.
    const float hops = time / kHopSec;
    const float phase = hops - std::floor(hops);
    const float air = std::min(1.0f, phase / kAirborne);
    const float rows = kStartRow + std::floor(hops) + (1.0f - std::cos(air * 3.14159265f)) * 0.5f;
    const float world = rows * kRowHeight + kRowHeight * 0.5f;
    const int screenY = kHeight - 1 - static_cast<int>(std::lround(world - scroll));
    const int lift = static_cast<int>(std::lround(std::sin(air * 3.14159265f) * 4.0f));
    DrawGrue(frame.indices, kWidth / 2 + 1, screenY + 2, kGrueSize, true);
    DrawGrue(frame.indices, kWidth / 2, screenY - lift, kGrueSize + (lift > 2 ? 2 : 0), false);

    frame.delayCentiseconds = kFrameCentiseconds;
    return frame;
}

}  // namespace

std::vector<std::uint8_t> MakeLoadingMovieGif() {
    std::vector<GifAnimation::IndexedFrame> frames;
    frames.reserve(kFrames);
    for (int f = 0; f < kFrames; ++f) frames.push_back(DrawFrame(static_cast<float>(f) * kFrameSec));
    return GifAnimation::Encode(kWidth, kHeight, MoviePalette(), frames);
}

}  // namespace grue
