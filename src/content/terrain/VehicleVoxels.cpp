/*
 * Builds the voxel models of the road vehicles and the floats. VehicleVoxels and FloatVoxels pick
 * a drawing by style; each drawing fills a fresh PropCanvas with boxes and returns its grid. In
 * the grid x runs across, y up and z along the length, with the front at the high z end. Box
 * corners are inclusive and later boxes paint over earlier ones, so the order of the calls decides
 * which colour shows.
 */
#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "content/terrain/PropVoxels.h"
#include "content/visuals/Palette.h"

namespace grue {
namespace {

// Vehicles and floats are drawn in tenths of a cell: 9 wide, 10 per cell of length.
constexpr float kVoxel = 0.1f;
// The highest x is 8 and the middle column 4; the box corners below are written out for this width
// and have to change with it.
constexpr int kWidth = 9;

const glm::vec4 kHeadlight{1.0f, 0.95f, 0.6f, 1.0f};
const glm::vec4 kTailLight{0.9f, 0.15f, 0.15f, 1.0f};
const glm::vec4 kCargo{0.93f, 0.93f, 0.9f, 1.0f};
const glm::vec4 kChassis{0.25f, 0.25f, 0.28f, 1.0f};
const glm::vec4 kCanvas{0.96f, 0.92f, 0.8f, 1.0f};
const glm::vec4 kCanvasStripe{0.85f, 0.35f, 0.25f, 1.0f};
const glm::vec4 kWood{0.6f, 0.4f, 0.22f, 1.0f};
const glm::vec4 kGold{1.0f, 0.82f, 0.3f, 1.0f};
const glm::vec4 kBlade{1.0f, 0.8f, 0.15f, 1.0f};
const glm::vec4 kBladeStripe{0.15f, 0.15f, 0.17f, 1.0f};
const glm::vec4 kLogEnd{0.85f, 0.68f, 0.45f, 1.0f};
const glm::vec4 kLogRing{0.7f, 0.5f, 0.3f, 1.0f};
const glm::vec4 kBarkDark{0.45f, 0.29f, 0.17f, 1.0f};
const glm::vec4 kPalm{0.78f, 0.62f, 0.4f, 1.0f};
const glm::vec4 kPalmBand{0.66f, 0.5f, 0.3f, 1.0f};
const glm::vec4 kIceTop{0.95f, 0.98f, 1.0f, 1.0f};
const glm::vec4 kIceSide{0.7f, 0.86f, 0.96f, 1.0f};

// Paints square tyres into the two outer columns, from the ground up and from z to z + size - 1: 7
// with size 2 covers 7 and 8. Called after the body, so the tyres win where they overlap it.
void Wheels(PropCanvas& c, std::initializer_list<int> zs, int size) {
    for (int z : zs) {
        c.Box({0, 0, z}, {0, size - 1, z + size - 1}, Palette::kTyre);
        c.Box({kWidth - 1, 0, z}, {kWidth - 1, size - 1, z + size - 1}, Palette::kTyre);
    }
}

void Lights(PropCanvas& c, int y, int front) {
    for (int x : {1, kWidth - 2}) {
        c.Set({x, y, front}, kHeadlight);
        c.Set({x, y, 0}, kTailLight);
    }
}

VoxelGrid Car(const glm::vec4& paint) {
    PropCanvas c({kWidth, 8, 10}, kVoxel);
    c.Box({0, 1, 0}, {8, 3, 9}, paint);
    c.Box({1, 4, 2}, {7, 5, 7}, Palette::kCarWindow);
    c.Box({1, 6, 2}, {7, 6, 7}, paint);
    c.Box({2, 4, 3}, {6, 5, 6}, Shade(paint, 0.8f));
    Wheels(c, {1, 7}, 2);
    Lights(c, 2, 9);
    return c.grid();
}

// The cab is measured back from the front end, so extra length goes to the cargo box. At length 2
// the cargo fills z 0 to 12 and the cab 14 to 19, with only the chassis in row 13.
VoxelGrid Truck(const glm::vec4& paint, int length) {
    int long_ = 10 * length;
    PropCanvas c({kWidth, 10, long_}, kVoxel);
    c.Box({1, 1, 0}, {7, 1, long_ - 1}, kChassis);
    c.Box({0, 2, 0}, {8, 9, long_ - 8}, kCargo);
    c.Box({0, 2, long_ - 6}, {8, 7, long_ - 1}, paint);
    c.Box({1, 5, long_ - 1}, {7, 6, long_ - 1}, Palette::kCarWindow);
    // The glass first runs through the whole width; the next box paints columns 1 to 7 over, so
    // side windows remain in columns 0 and 8.
    c.Box({0, 5, long_ - 5}, {8, 6, long_ - 3}, Palette::kCarWindow);
    c.Box({1, 5, long_ - 4}, {7, 6, long_ - 2}, paint);
    Wheels(c, {2, long_ / 2 - 1, long_ - 5}, 2);
    Lights(c, 3, long_ - 1);
    return c.grid();
}

VoxelGrid Buggy(const glm::vec4& paint) {
    PropCanvas c({kWidth, 9, 10}, kVoxel);
    c.Box({1, 1, 1}, {7, 2, 8}, paint);
    c.Box({2, 3, 3}, {6, 3, 5}, kChassis);
    // The roll cage: four posts and a roof frame.
    for (int x : {1, 7})
        for (int z : {2, 6}) c.Box({x, 3, z}, {x, 7, z}, kChassis);
    c.Box({1, 8, 2}, {7, 8, 2}, kChassis);
    c.Box({1, 8, 6}, {7, 8, 6}, kChassis);
    c.Box({1, 8, 2}, {1, 8, 6}, kChassis);
    c.Box({7, 8, 2}, {7, 8, 6}, kChassis);
    Wheels(c, {0, 7}, 3);
    Lights(c, 2, 8);
    return c.grid();
}

VoxelGrid Caravan(const glm::vec4& paint, int length) {
    int long_ = 10 * length;
    PropCanvas c({kWidth, 10, long_}, kVoxel);
    c.Box({0, 2, 1}, {8, 4, long_ - 2}, kWood);
    for (int z = 2; z < long_ - 2; ++z) {
        // Bands of three voxels: z 3 to 5 is plain, 6 to 8 coloured, while the first band has just
        // z 2. The rows of 9, 7 and 5 voxels round the top.
        glm::vec4 cloth = (z / 3) % 2 ? kCanvas : kCanvasStripe;
        c.Box({0, 5, z}, {8, 7, z}, cloth);
        c.Box({1, 8, z}, {7, 8, z}, cloth);
        c.Box({2, 9, z}, {6, 9, z}, cloth);
    }
    c.Box({3, 3, long_ - 2}, {5, 3, long_ - 1}, paint);
    Wheels(c, {3, long_ - 8}, 4);
    return c.grid();
}

VoxelGrid Sled(const glm::vec4& paint) {
    PropCanvas c({kWidth, 8, 10}, kVoxel);
    for (int x : {1, 7}) {
        c.Box({x, 0, 0}, {x, 0, 9}, kGold);
        c.Box({x, 1, 9}, {x, 2, 9}, kGold);
    }
    c.Box({0, 1, 1}, {8, 4, 8}, paint);
    c.Box({0, 5, 1}, {8, 6, 3}, paint);
    c.Box({0, 5, 7}, {8, 5, 8}, paint);
    // Replaces the top row of the body with a gold trim, so it has to follow the body box.
    c.Box({0, 4, 1}, {8, 4, 8}, kGold);
    c.Box({2, 5, 4}, {6, 5, 6}, Shade(paint, 0.7f));
    return c.grid();
}

// Needs a length of at least 2: the cab starts at long_ - 11, which is 9 for 20 voxels but -1 for
// 10.
VoxelGrid Plough(const glm::vec4& paint, int length) {
    int long_ = 10 * length;
    PropCanvas c({kWidth, 10, long_}, kVoxel);
    c.Box({0, 1, 0}, {8, 4, long_ - 4}, paint);
    c.Box({1, 5, long_ - 11}, {7, 8, long_ - 5}, paint);
    c.Box({1, 6, long_ - 5}, {7, 7, long_ - 5}, Palette::kCarWindow);
    c.Box({0, 6, long_ - 10}, {8, 7, long_ - 7}, Palette::kCarWindow);
    c.Box({1, 6, long_ - 9}, {7, 7, long_ - 8}, paint);
    c.Box({3, 9, long_ - 8}, {5, 9, long_ - 8}, kTailLight);
    // The blade, striped, leaning forward.
    for (int y = 0; y <= 4; ++y) {
        // At length 2 the body ends at z 16, rows 0 to 2 of the blade take 17 and 18, and rows 3
        // and 4 take 18 and 19, the last of the grid.
        int z = long_ - 3 + (y >= 3 ? 1 : 0);
        c.Box({0, y, z}, {8, y, z + 1}, y % 2 ? kBladeStripe : kBlade);
    }
    Wheels(c, {2, long_ - 10}, 3);
    return c.grid();
}

}  // namespace

// Car, Buggy and Sled are one cell long whatever length is asked for.
VoxelGrid VehicleVoxels(VehicleStyle style, int length, const glm::vec4& paint) {
    switch (style) {
        case VehicleStyle::Car:
            return Car(paint);
        case VehicleStyle::Truck:
            return Truck(paint, length);
        case VehicleStyle::Buggy:
            return Buggy(paint);
        case VehicleStyle::Caravan:
            return Caravan(paint, length);
        case VehicleStyle::Sled:
            return Sled(paint);
        case VehicleStyle::Plough:
            return Plough(paint, length);
    }
    return Car(paint);
}

VoxelGrid FloatVoxels(FloatStyle style, int length) {
    // One voxel short of the full cells, 19 for length 2, so floats in neighbouring cells keep a
    // gap.
    int long_ = 10 * length - 1;
    PropCanvas c({8, 4, long_}, kVoxel);
    switch (style) {
        case FloatStyle::Log:
        case FloatStyle::PalmLog: {
            bool palm = style == FloatStyle::PalmLog;
            c.Box({0, 1, 0}, {7, 2, long_ - 1}, palm ? kPalm : Palette::kLogBark);
            // Crossed with the box before, this leaves the four long corner edges empty, which
            // rounds the log.
            c.Box({1, 0, 0}, {6, 3, long_ - 1}, palm ? kPalm : Palette::kLogBark);
            if (palm) {
                c.Recolour(kPalmBand, [](glm::ivec3 p) { return p.z % 4 == 0; });
            } else {
                c.Recolour(kBarkDark, [](glm::ivec3 p) { return VoxelHash(p) % 5 == 0; });
            }
            // Cut ends show the rings.
            for (int z : {0, long_ - 1}) {
                c.Recolour(kLogEnd, [z](glm::ivec3 p) { return p.z == z; });
                c.Recolour(kLogRing, [z](glm::ivec3 p) {
                    return p.z == z && (p.x == 1 || p.x == 6 || p.y == 0 || p.y == 3);
                });
            }
            break;
        }
        case FloatStyle::IceFloe:
            c.Box({0, 0, 0}, {7, 3, long_ - 1}, kIceSide);
            c.Recolour(kIceTop, [](glm::ivec3 p) { return p.y == 3; });
            // A ragged rim.
            for (int z = 0; z < long_; ++z)
                for (int x : {0, 7}) {
                    // The hash is taken at y 0 for both rows, so a picked column loses rows 2 and
                    // 3 together and keeps 0 and 1.
                    if (VoxelHash({x, 0, z}) % 3 != 0) continue;
                    c.Clear({x, 2, z});
                    c.Clear({x, 3, z});
                }
            break;
    }
    return c.grid();
}

}  // namespace grue
