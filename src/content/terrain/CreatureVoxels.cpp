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
const glm::vec4 kAngryRed{0.95f, 0.2f, 0.15f, 1.0f};
const glm::vec4 kSkin{0.98f, 0.8f, 0.64f, 1.0f};
const glm::vec4 kStem{0.96f, 0.9f, 0.78f, 1.0f};
const glm::vec4 kCapRed{0.88f, 0.2f, 0.22f, 1.0f};
const glm::vec4 kScorpion{0.86f, 0.5f, 0.2f, 1.0f};
const glm::vec4 kScorpionDark{0.62f, 0.3f, 0.12f, 1.0f};
const glm::vec4 kFur{0.93f, 0.95f, 0.98f, 1.0f};
const glm::vec4 kYetiFace{0.55f, 0.68f, 0.85f, 1.0f};
const glm::vec4 kBrown{0.5f, 0.33f, 0.2f, 1.0f};
const glm::vec4 kStraw{0.95f, 0.82f, 0.45f, 1.0f};
const glm::vec4 kShirtGreen{0.35f, 0.65f, 0.35f, 1.0f};
const glm::vec4 kCloakBlue{0.3f, 0.45f, 0.8f, 1.0f};
const glm::vec4 kRobe{0.55f, 0.42f, 0.3f, 1.0f};
const glm::vec4 kBeard{0.9f, 0.9f, 0.92f, 1.0f};

// Two eyes on the +z face at row y, glaring under a brow when `angry`.
void Eyes(PropCanvas& c, int y, int z, const glm::vec4& iris, bool angry) {
    for (int x : {3, 6}) {
        c.Set({x, y, z}, kWhite);
        c.Set({x + (x == 3 ? 1 : -1), y, z}, iris);
        if (angry) c.Set({x + (x == 3 ? 0 : 1), y + 1, z}, kDark);
    }
}

VoxelGrid Mushroom() {
    PropCanvas c(kSize, kVoxel);
    c.Box({3, 0, 3}, {6, 5, 6}, kStem);
    c.Box({2, 0, 4}, {3, 0, 6}, kStem);
    c.Box({6, 0, 4}, {7, 0, 6}, kStem);
    Eyes(c, 3, 6, kDark, true);
    for (int y = 6; y <= 10; ++y) c.Disc(y, 5.2f - 0.9f * static_cast<float>(y - 6), kCapRed);
    c.Recolour(kWhite, [](glm::ivec3 p) { return p.y >= 7 && VoxelHash(p) % 6 == 0; });
    return c.grid();
}

VoxelGrid Scorpion() {
    PropCanvas c(kSize, kVoxel);
    c.Box({2, 1, 1}, {7, 3, 7}, kScorpion);
    for (int z : {2, 4, 6}) {
        c.Box({0, 0, z}, {1, 1, z}, kScorpionDark);
        c.Box({8, 0, z}, {9, 1, z}, kScorpionDark);
    }
    // Pincers reach forward; the tail arches over the back to a sting above the head.
    c.Box({0, 1, 8}, {2, 2, 9}, kScorpion);
    c.Box({7, 1, 8}, {9, 2, 9}, kScorpion);
    c.Box({4, 4, 0}, {5, 7, 1}, kScorpionDark);
    c.Box({4, 8, 1}, {5, 9, 3}, kScorpionDark);
    c.Box({4, 9, 4}, {5, 9, 5}, kAngryRed);
    Eyes(c, 3, 7, kDark, true);
    return c.grid();
}

VoxelGrid Yeti() {
    PropCanvas c(kSize, kVoxel);
    c.Box({1, 0, 2}, {8, 10, 7}, kFur);
    c.Box({2, 11, 3}, {7, 11, 6}, kFur);
    c.Box({0, 3, 3}, {0, 7, 5}, kFur);
    c.Box({9, 3, 3}, {9, 7, 5}, kFur);
    c.Box({2, 5, 8}, {7, 9, 8}, kYetiFace);
    Eyes(c, 7, 8, kDark, true);
    c.Box({3, 5, 8}, {6, 5, 8}, kWhite);
    c.Recolour(Shade(kFur, 0.88f), [](glm::ivec3 p) { return p.z < 8 && VoxelHash(p) % 4 == 0; });
    return c.grid();
}

VoxelGrid Villager() {
    PropCanvas c(kSize, kVoxel);
    c.Box({3, 0, 4}, {4, 2, 5}, kBrown);
    c.Box({5, 0, 4}, {6, 2, 5}, kBrown);
    c.Box({2, 3, 3}, {7, 6, 6}, kShirtGreen);
    c.Box({2, 7, 3}, {7, 10, 6}, kSkin);
    Eyes(c, 8, 6, kDark, false);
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
    Eyes(c, 9, 6, kDark, false);
    c.Box({2, 10, 2}, {7, 10, 7}, kCloakBlue);
    c.Box({3, 11, 3}, {6, 11, 6}, kCloakBlue);
    c.Box({9, 0, 6}, {9, 10, 6}, kBrown);
    return c.grid();
}

VoxelGrid Hermit() {
    PropCanvas c(kSize, kVoxel);
    c.Box({2, 0, 3}, {7, 7, 6}, kRobe);
    c.Box({3, 8, 3}, {6, 9, 6}, kSkin);
    Eyes(c, 9, 6, kDark, false);
    c.Box({3, 4, 7}, {6, 8, 7}, kBeard);
    c.Box({2, 10, 2}, {7, 11, 7}, kRobe);
    c.Box({0, 0, 6}, {0, 11, 6}, kBrown);
    c.Box({0, 11, 6}, {1, 11, 7}, kStraw);
    return c.grid();
}

}  // namespace

VoxelGrid MonsterVoxels(MonsterStyle style) {
    switch (style) {
        case MonsterStyle::Mushroom:
            return Mushroom();
        case MonsterStyle::Scorpion:
            return Scorpion();
        case MonsterStyle::Yeti:
            return Yeti();
    }
    return Mushroom();
}

VoxelGrid MarkCharacterVoxels(int which) {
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
