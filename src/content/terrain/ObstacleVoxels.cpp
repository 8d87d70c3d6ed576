/*
 * Models the strip's obstacles as voxel grids, with one builder to a style and a switch that
 * chooses among them. Builders lay down coarse solids first and paint details over them, so the
 * order of calls decides which colour shows. FrostedRock differs in reworking the finished grid of
 * Rock. The variant alters size, turn or extras, while the footprint stays 10 by 10 voxels, one
 * unit square.
 */
#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "content/terrain/PropVoxels.h"
#include "content/visuals/Palette.h"

namespace grue {
namespace {

// Obstacles are drawn in tenths of a cell.
constexpr float kVoxel = 0.1f;

const glm::vec4 kSnow{0.95f, 0.97f, 1.0f, 1.0f};
const glm::vec4 kPineLeaves{0.17f, 0.45f, 0.33f, 1.0f};
const glm::vec4 kCactus{0.33f, 0.65f, 0.33f, 1.0f};
const glm::vec4 kCactusRib{0.27f, 0.55f, 0.28f, 1.0f};
const glm::vec4 kBlossom{1.0f, 0.45f, 0.62f, 1.0f};
const glm::vec4 kSandstoneDark{0.72f, 0.38f, 0.24f, 1.0f};
const glm::vec4 kSandstone{0.85f, 0.55f, 0.32f, 1.0f};
const glm::vec4 kSandstoneLight{0.93f, 0.72f, 0.47f, 1.0f};
const glm::vec4 kRockLight{0.72f, 0.72f, 0.76f, 1.0f};
const glm::vec4 kMoss{0.45f, 0.62f, 0.3f, 1.0f};
const glm::vec4 kCoal{0.12f, 0.12f, 0.14f, 1.0f};
const glm::vec4 kCarrot{1.0f, 0.55f, 0.15f, 1.0f};
const glm::vec4 kScarfRed{0.85f, 0.22f, 0.22f, 1.0f};
const glm::vec4 kBushLeaves{0.22f, 0.52f, 0.24f, 1.0f};
const glm::vec4 kBerry{0.85f, 0.15f, 0.3f, 1.0f};
const glm::vec4 kHeartwood{0.82f, 0.64f, 0.4f, 1.0f};
const glm::vec4 kDryStick{0.62f, 0.46f, 0.28f, 1.0f};
const glm::vec4 kDryStickDark{0.48f, 0.34f, 0.2f, 1.0f};
const glm::vec4 kIce{0.68f, 0.86f, 0.97f, 1.0f};
const glm::vec4 kIceDeep{0.5f, 0.72f, 0.9f, 1.0f};

// Each tier is one voxel narrower on every side than the one below: 8, 6, then 4 wide. Three tiers
// fill rows 4 to 16 of a 21-row grid.
VoxelGrid Tree(int tiers) {
    PropCanvas c({10, 6 + 5 * tiers, 10}, kVoxel);
    c.Box({4, 0, 4}, {5, 4, 5}, Palette::kTrunk);
    // The leaves begin on the trunk's top row and replace it, so no gap opens between them.
    int y = 4;
    for (int tier = 0; tier < tiers; ++tier) {
        int inset = tier;
        int height = tier == 0 ? 5 : 4;
        glm::vec4 leaves = tier % 2 ? Palette::kLeavesLight : Palette::kLeaves;
        c.Box({1 + inset, y, 1 + inset}, {8 - inset, y + height - 1, 8 - inset}, leaves);
        y += height;
    }
    // A few lighter leaves catch the sun.
    c.Recolour(Palette::kLeavesLight, [](glm::ivec3 p) { return p.y > 4 && VoxelHash(p) % 9 == 0; });
    return c.grid();
}

VoxelGrid Rock(int variant) {
    PropCanvas c({10, 6, 10}, kVoxel);
    bool turned = variant % 2 != 0;
    // Odd variants swap the x and z extents, turning the rock a quarter: 8 by 6 becomes 6 by 8.
    // The upper blocks are offsets from these corners and turn with them.
    glm::ivec3 lo = turned ? glm::ivec3(2, 0, 1) : glm::ivec3(1, 0, 2);
    glm::ivec3 hi = turned ? glm::ivec3(7, 2, 8) : glm::ivec3(8, 2, 7);
    c.Box(lo, hi, Palette::kRock);
    c.Box(lo + glm::ivec3(1, 3, 1), hi + glm::ivec3(-1, 2, -1), Palette::kRock);
    c.Box(lo + glm::ivec3(2, 5, 2), hi + glm::ivec3(-3, 3, -2), kRockLight);
    c.Recolour(kMoss, [](glm::ivec3 p) { return p.y >= 4 && VoxelHash(p) % 5 == 0; });
    return c.grid();
}

VoxelGrid Cactus(int variant) {
    PropCanvas c({10, 14, 10}, kVoxel);
    // The trunk tops out at row 9, 10 or 11; with the blossom one row higher, the 14-row grid has
    // room for each.
    int height = 9 + variant % 3;
    c.Box({3, 0, 3}, {6, height, 6}, kCactus);
    // The left arm, and on taller cacti a right one.
    c.Box({1, 5, 4}, {2, 6, 5}, kCactus);
    c.Box({1, 7, 4}, {2, 9, 5}, kCactus);
    // The right arm follows evenness, not height: variant 0 has it with a trunk up to row 9,
    // variant 1 lacks it with one up to row 10.
    if (variant % 2 == 0) {
        c.Box({7, 3, 4}, {8, 4, 5}, kCactus);
        c.Box({7, 5, 4}, {8, 7, 5}, kCactus);
    }
    // Leaving y out of the sum makes the ribs vertical stripes. This runs before the blossom is
    // set, or the blossom's cells with x + z = 9 would turn green.
    c.Recolour(kCactusRib, [](glm::ivec3 p) { return (p.x + p.z) % 3 == 0; });
    c.Box({4, height + 1, 4}, {5, height + 1, 5}, kBlossom);
    return c.grid();
}

VoxelGrid Mesa(int variant) {
    PropCanvas c({10, 8, 10}, kVoxel);
    c.Box({0, 0, 1}, {9, 1, 8}, kSandstoneDark);
    c.Box({1, 2, 1}, {8, 3, 8}, kSandstone);
    c.Box({2, 4, 2}, {7, 5, 7}, kSandstoneLight);
    // Odd variants get a fourth block, which takes up the last two rows of the grid.
    if (variant % 2) c.Box({3, 6, 3}, {6, 7, 5}, kSandstone);
    return c.grid();
}

VoxelGrid Pine(int variant) {
    PropCanvas c({10, 19, 10}, kVoxel);
    c.Box({4, 0, 4}, {5, 2, 5}, Palette::kTrunk);
    int y = 3;
    const float radii[] = {4.8f, 3.8f, 2.8f, 1.8f};
    // At most four layers, matching the radii table; four of 4 rows above the 3 trunk rows make up
    // the grid's 19.
    int layers = 3 + variant % 2;
    for (int i = 0; i < layers; ++i) {
        // A layer tapers by half a voxel per row, and the next starts wider than this one ends:
        // 4.8, 4.3, 3.8, 3.3, then 3.8 again.
        for (int k = 0; k < 4; ++k) c.Disc(y + k, radii[i] - 0.5f * static_cast<float>(k), kPineLeaves);
        // Snow lies on the layer's last row, row 6 for the first one, so this must run before y
        // moves on.
        c.Recolour(kSnow, [&](glm::ivec3 p) { return p.y == y + 3; });
        y += 4;
    }
    return c.grid();
}

VoxelGrid Snowman(int variant) {
    PropCanvas c({10, 16, 10}, kVoxel);
    c.Ball({5.0f, 3.8f, 5.0f}, 3.9f, kSnow);
    c.Ball({5.0f, 9.3f, 5.0f}, 2.8f, kSnow);
    // Coal eyes and buttons and a carrot nose, on the +z face.
    c.Set({3, 10, 7}, kCoal);
    c.Set({6, 10, 7}, kCoal);
    // The nose starts at z 8, directly against the head, whose snow reaches z 7 on this row.
    c.Box({4, 9, 8}, {5, 9, 9}, kCarrot);
    c.Set({4, 5, 8}, kCoal);
    c.Set({4, 3, 8}, kCoal);
    // Row 7 is where the two balls meet, so the scarf hides the seam.
    c.Box({2, 7, 2}, {7, 7, 7}, kScarfRed);
    c.Disc(12, 2.9f, kCoal);
    c.Disc(13, 2.0f, kCoal);
    c.Disc(14, 2.0f, kCoal);
    if (variant % 2) {
        c.Box({0, 7, 4}, {1, 8, 5}, Palette::kTrunk);
        c.Box({8, 7, 4}, {9, 8, 5}, Palette::kTrunk);
    }
    return c.grid();
}

// A round shrub, with berries on some.
VoxelGrid Bush(int variant) {
    PropCanvas c({10, 8, 10}, kVoxel);
    // The radius is 3.9, 4.2 or 4.5 for variants 0 to 2. The ball reaches below row 0, where the
    // grid cuts it off flat.
    c.Ball({5.0f, 3.2f, 5.0f}, 3.9f + 0.3f * static_cast<float>(variant), kBushLeaves);
    c.Recolour(Palette::kLeavesLight, [](glm::ivec3 p) { return p.y > 4 && VoxelHash(p) % 4 == 0; });
    // Berries come after the light leaves and win where both match: a hash of 68 divides by 4 and
    // by 17.
    if (variant != 1) c.Recolour(kBerry, [](glm::ivec3 p) { return p.y > 2 && VoxelHash(p) % 17 == 0; });
    return c.grid();
}

// A felled trunk's stump, its rings showing on top.
VoxelGrid Stump(int variant) {
    PropCanvas c({10, 6, 10}, kVoxel);
    int height = 3 + variant;
    for (int y = 0; y < height; ++y) c.Disc(y, y == 0 ? 4.2f : 3.4f, Palette::kTrunk);
    // The rings go from large to small, because each disc paints over the middle of the one
    // before.
    c.Disc(height - 1, 2.4f, kHeartwood);
    c.Disc(height - 1, 1.0f, Palette::kTrunk);
    return c.grid();
}

// A wind-rounded sandstone boulder.
VoxelGrid Boulder(int variant) {
    PropCanvas c({10, 8, 10}, kVoxel);
    c.Ball({5.0f, 2.6f, 5.0f}, 3.6f + 0.4f * static_cast<float>(variant % 2), kSandstone);
    c.Box({0, 0, 0}, {9, 0, 9}, kSandstoneDark);
    c.Recolour(kSandstoneLight, [](glm::ivec3 p) { return p.y >= 4; });
    // With the light top from row 4 up, this leaves rows 2 and 3 in the middle tone.
    c.Recolour(kSandstoneDark, [](glm::ivec3 p) { return p.y <= 1; });
    return c.grid();
}

// A ball of dry sticks, see-through in places.
VoxelGrid Tumbleweed(int variant) {
    PropCanvas c({10, 9, 10}, kVoxel);
    c.Ball({5.0f, 4.2f, 5.0f}, 4.2f, kDryStick);
    int seed = variant;
    c.Recolour(kDryStickDark, [&](glm::ivec3 p) { return VoxelHash(p + seed) % 3 == 0; });
    // Holes are cut only inside these bounds, so the ball's cells on the grid's border stay, among
    // them the ones it rests on in row 0.
    for (int y = 1; y < 8; ++y)
        for (int z = 1; z < 9; ++z)
            for (int x = 1; x < 9; ++x)
                if (VoxelHash({x, y + 7 * seed, z}) % 3 == 0) c.Clear({x, y, z});
    return c.grid();
}

// A block of river ice pushed up onto the bank.
VoxelGrid IceBlock(int variant) {
    PropCanvas c({10, 10, 10}, kVoxel);
    // The slab on top sits at height + 1, so variant 2 reaches row 9, the last of the grid.
    int height = 6 + variant;
    c.Box({1, 0, 1}, {8, height, 8}, kIce);
    c.Box({2, height + 1, 3}, {6, height + 1, 7}, kIce);
    c.Recolour(kIceDeep, [](glm::ivec3 p) { return (p.x + 2 * p.y + p.z) % 5 == 0; });
    // Runs after the deep-ice streaks, so the block's top row and the slab come out plain white.
    c.Recolour(kSnow, [&](glm::ivec3 p) { return p.y >= height; });
    return c.grid();
}

// A grey rock under a cap of snow.
VoxelGrid FrostedRock(int variant) {
    VoxelGrid grid = Rock(variant);
    // The canvas is gone by now, so the colour is added to the grid itself. Rock keeps its moss to
    // rows 4 and up, so the snow covers all of it.
    std::uint8_t snow = grid.AddColour(kSnow);
    for (int y = 4; y < grid.size().y; ++y)
        for (int z = 0; z < grid.size().z; ++z)
            for (int x = 0; x < grid.size().x; ++x)
                if (grid.At({x, y, z})) grid.Set({x, y, z}, snow);
    return grid;
}

}  // namespace

// Only Tree reduces the variant here. Stump and IceBlock grow by a row per step, and their grids
// have room up to variants 3 and 2.
VoxelGrid ObstacleVoxels(ObstacleStyle style, int variant) {
    switch (style) {
        case ObstacleStyle::Tree:
            return Tree(1 + variant % 3);
        case ObstacleStyle::Rock:
            return Rock(variant);
        case ObstacleStyle::Bush:
            return Bush(variant);
        case ObstacleStyle::Stump:
            return Stump(variant);
        case ObstacleStyle::Boulder:
            return Boulder(variant);
        case ObstacleStyle::Tumbleweed:
            return Tumbleweed(variant);
        case ObstacleStyle::IceBlock:
            return IceBlock(variant);
        case ObstacleStyle::FrostedRock:
            return FrostedRock(variant);
        case ObstacleStyle::Cactus:
            return Cactus(variant);
        case ObstacleStyle::Mesa:
            return Mesa(variant);
        case ObstacleStyle::Pine:
            return Pine(variant);
        case ObstacleStyle::Snowman:
            return Snowman(variant);
    }
    // Reached only by a style value that no case names, which then gets a plain rock.
    return Rock(variant);
}

}  // namespace grue
