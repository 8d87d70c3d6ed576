/*
 * Builds three standing figures as voxel grids and picks one by number. Each builder paints its
 * own canvas in layers, where later paint replaces earlier, so eyes and headgear must follow the
 * head they cover. The finished grid is returned by value, since the canvas ends with the builder.
 */
#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "content/terrain/PropVoxels.h"

namespace grue {
namespace {

// Creatures and characters: 10 x 12 x 10 voxels of 0.08, filling their 0.8 x 1 x 0.8 boxes.
constexpr float kVoxel = 0.08f;
const glm::ivec3 kSize{10, 12, 10};

const glm::vec4 kWhite{0.98f, 0.98f, 0.96f, 1.0f};
const glm::vec4 kDark{0.1f, 0.08f, 0.12f, 1.0f};
const glm::vec4 kSkin{0.98f, 0.8f, 0.64f, 1.0f};
const glm::vec4 kBrown{0.5f, 0.33f, 0.2f, 1.0f};
const glm::vec4 kStraw{0.95f, 0.82f, 0.45f, 1.0f};
const glm::vec4 kShirtGreen{0.35f, 0.65f, 0.35f, 1.0f};
const glm::vec4 kCloakBlue{0.3f, 0.45f, 0.8f, 1.0f};
const glm::vec4 kRobe{0.55f, 0.42f, 0.3f, 1.0f};
const glm::vec4 kBeard{0.9f, 0.9f, 0.92f, 1.0f};

// Two eyes on the +z face at row y.
void Eyes(PropCanvas& c, int y, int z, const glm::vec4& iris) {
    for (int x : {3, 6}) {
        c.Set({x, y, z}, kWhite);
        // The pupils sit on the inner side of each white: whites at x 3 and 6, pupils at 4 and 5.
        c.Set({x + (x == 3 ? 1 : -1), y, z}, iris);
    }
}

VoxelGrid Villager() {
    PropCanvas c(kSize, kVoxel);
    c.Box({3, 0, 4}, {4, 2, 5}, kBrown);
    c.Box({5, 0, 4}, {6, 2, 5}, kBrown);
    c.Box({2, 3, 3}, {7, 6, 6}, kShirtGreen);
    c.Box({2, 7, 3}, {7, 10, 6}, kSkin);
    Eyes(c, 8, 6, kDark);
    // The brim replaces the head's top row, 10, leaving face rows 7 to 9 in view.
    c.Box({0, 10, 1}, {9, 10, 8}, kStraw);
    c.Box({3, 11, 3}, {6, 11, 6}, kStraw);
    return c.grid();
}

VoxelGrid Traveller() {
    PropCanvas c(kSize, kVoxel);
    c.Box({3, 0, 4}, {6, 1, 5}, kBrown);
    c.Box({2, 2, 3}, {7, 7, 6}, kCloakBlue);
    c.Box({2, 3, 1}, {7, 7, 2}, kBrown);
    c.Box({3, 8, 3}, {6, 10, 6}, kSkin);
    Eyes(c, 9, 6, kDark);
    c.Box({2, 10, 2}, {7, 10, 7}, kCloakBlue);
    c.Box({3, 11, 3}, {6, 11, 6}, kCloakBlue);
    c.Box({9, 0, 6}, {9, 10, 6}, kBrown);
    return c.grid();
}

VoxelGrid Hermit() {
    PropCanvas c(kSize, kVoxel);
    c.Box({2, 0, 3}, {7, 7, 6}, kRobe);
    c.Box({3, 8, 3}, {6, 9, 6}, kSkin);
    Eyes(c, 9, 6, kDark);
    // One voxel in front of the face at z 6, and only up to row 8, so the eyes on row 9 stay
    // visible.
    c.Box({3, 4, 7}, {6, 8, 7}, kBeard);
    c.Box({2, 10, 2}, {7, 11, 7}, kRobe);
    c.Box({0, 0, 6}, {0, 11, 6}, kBrown);
    c.Box({0, 11, 6}, {1, 11, 7}, kStraw);
    return c.grid();
}

}  // namespace

VoxelGrid MarkCharacterVoxels(int which) {
    // Wraps round, so 4 gives the traveller; a negative remainder such as -1 lands in the default.
    switch (which % 3) {
        case 0:
            return Villager();
        case 1:
            return Traveller();
        default:
            return Hermit();
    }
}

}  // namespace grue
