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
    // Standing in the xy plane, three voxels thick: a raised rim and a raised light bulb of an
    // idea on both faces, over a field one voxel thinner, so the faces catch the light in relief.
    constexpr int kCells = 9;
    constexpr float kMid = 4.0f;
    PropCanvas c({kCells, kCells, 3}, 0.05f);
    for (int y = 0; y < kCells; ++y)
        for (int x = 0; x < kCells; ++x) {
            float r = std::hypot(static_cast<float>(x) - kMid, static_cast<float>(y) - kMid);
            if (r > 4.4f) continue;
            bool rim = r > 3.4f;
            c.Set({x, y, 1}, rim ? kCoinRim : Palette::kCoin);
            bool bulb = std::hypot(static_cast<float>(x) - kMid, static_cast<float>(y) - 4.9f) <= 1.5f;
            bool screw = x >= 3 && x <= 5 && y >= 2 && y <= 3;
            if (rim || bulb || screw) {
                const glm::vec4& colour = rim || screw ? kCoinRim : kCoinMark;
                c.Set({x, y, 0}, colour);
                c.Set({x, y, 2}, colour);
            }
        }
    return c.grid();
}

VoxelGrid MagicCircleVoxels() {
    // One voxel thick, lying on the floor: an outer and an inner ring joined by six spokes, with a
    // bright rune between each pair of spokes.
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
            bool rune = r > 5.8f && r < 6.9f && std::fmod(angle + 6.2832f + 0.5236f, 1.0472f) < 0.3f;
            if (outer || inner || spoke || centre) c.Set({x, 0, z}, inner || centre ? kRuneBright : kRune);
            if (rune) c.Set({x, 0, z}, kRuneBright);
        }
    return c.grid();
}

}  // namespace grue
