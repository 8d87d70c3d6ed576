#include <cmath>

#include "content/terrain/PropCanvas.h"
#include "content/terrain/PropVoxels.h"
#include "content/visuals/Palette.h"

namespace grue {
namespace {

const glm::vec4 kCoinRim{0.9f, 0.62f, 0.12f, 1.0f};
const glm::vec4 kCoinMark{1.0f, 0.95f, 0.6f, 1.0f};
const glm::vec4 kRune{0.5f, 0.22f, 0.9f, 1.0f};
const glm::vec4 kRuneBright{0.75f, 0.55f, 1.0f, 1.0f};

}  // namespace

VoxelGrid CoinVoxels() {
    // Standing in the xy plane, two voxels thick; a light bulb of an idea stamped on both faces.
    PropCanvas c({9, 9, 2}, 0.05f);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) {
            float r = std::hypot(static_cast<float>(x) - 4.0f, static_cast<float>(y) - 4.0f);
            if (r <= 4.4f) c.Box({x, y, 0}, {x, y, 1}, r > 3.4f ? kCoinRim : Palette::kCoin);
        }
    c.Box({3, 4, 0}, {5, 6, 1}, kCoinMark);
    c.Box({4, 2, 0}, {4, 3, 1}, kCoinMark);
    return c.grid();
}

VoxelGrid MagicCircleVoxels() {
    // One voxel thick, lying on the floor: an outer and an inner ring joined by six spokes.
    constexpr int kCells = 18;
    PropCanvas c({kCells, 1, kCells}, 0.05f);
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            float dx = static_cast<float>(x) + 0.5f - kCells * 0.5f,
                  dz = static_cast<float>(z) + 0.5f - kCells * 0.5f;
            float r = std::hypot(dx, dz);
            float angle = std::atan2(dz, dx);
            bool outer = r >= 7.6f && r <= 9.0f;
            bool inner = r >= 4.2f && r <= 5.0f;
            bool spoke = r > 5.0f && r < 7.6f && std::fmod(angle + 6.2832f, 1.0472f) < 0.2f;
            bool centre = r <= 1.5f;
            if (outer || inner || spoke || centre) c.Set({x, 0, z}, inner || centre ? kRuneBright : kRune);
        }
    return c.grid();
}

}  // namespace grue
