#include "content/visuals/WomanModel.h"

#include <cmath>

#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// 12 x 16 x 8 voxels of 0.06: 0.72 wide, 0.96 tall.
constexpr float kVoxel = 0.06f;
const glm::ivec3 kSize{12, 16, 8};
// The creatures' centres stand half a unit above the floor.
constexpr float kFeetY = -0.5f;

const glm::vec4 kSkin{0.99f, 0.84f, 0.72f, 1.0f};
const glm::vec4 kDress{0.88f, 0.16f, 0.32f, 1.0f};
const glm::vec4 kDressFold{0.74f, 0.1f, 0.25f, 1.0f};
const glm::vec4 kBelt{1.0f, 0.8f, 0.3f, 1.0f};
const glm::vec4 kShoe{0.6f, 0.05f, 0.15f, 1.0f};
const glm::vec4 kHair{0.42f, 0.2f, 0.1f, 1.0f};
const glm::vec4 kHairShine{0.58f, 0.3f, 0.15f, 1.0f};
const glm::vec4 kEye{0.12f, 0.08f, 0.1f, 1.0f};
const glm::vec4 kLips{0.9f, 0.15f, 0.25f, 1.0f};
const glm::vec4 kBlush{1.0f, 0.62f, 0.62f, 1.0f};
const glm::vec4 kFlower{1.0f, 0.55f, 0.8f, 1.0f};
const glm::vec4 kFlowerHeart{1.0f, 0.92f, 0.4f, 1.0f};

// An upright ellipse of cells at height y round the grid's vertical axis.
void Ring(PropCanvas& c, int y, float rx, float rz, const glm::vec4& colour) {
    for (int z = 0; z < kSize.z; ++z)
        for (int x = 0; x < kSize.x; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - kSize.x * 0.5f) / rx;
            float dz = (static_cast<float>(z) + 0.5f - kSize.z * 0.5f) / rz;
            if (dx * dx + dz * dz <= 1.0f) c.Set({x, y, z}, colour);
        }
}

VoxelGrid WomanVoxels() {
    PropCanvas c(kSize, kVoxel);
    // Shoes and legs.
    c.Box({3, 0, 3}, {4, 0, 5}, kShoe);
    c.Box({7, 0, 3}, {8, 0, 5}, kShoe);
    c.Box({3, 1, 3}, {4, 3, 4}, kSkin);
    c.Box({7, 1, 3}, {8, 3, 4}, kSkin);
    // A skirt flaring out below a belted waist, and the bodice.
    for (int y = 4; y <= 7; ++y) {
        float step = static_cast<float>(y - 4);
        Ring(c, y, 5.6f - 0.6f * step, 3.6f - 0.35f * step, kDress);
    }
    c.Recolour(kDressFold, [](glm::ivec3 p) { return p.y <= 6 && (p.x + p.z) % 3 == 0; });
    Ring(c, 8, 2.6f, 1.9f, kBelt);
    Ring(c, 9, 2.9f, 2.0f, kDress);
    Ring(c, 10, 3.1f, 2.0f, kDress);
    // Arms down the sides, hands at the skirt.
    c.Box({2, 6, 3}, {2, 10, 4}, kSkin);
    c.Box({9, 6, 3}, {9, 10, 4}, kSkin);
    c.Box({2, 10, 3}, {2, 10, 4}, kDress);
    c.Box({9, 10, 3}, {9, 10, 4}, kDress);
    // Neck and head.
    c.Box({5, 11, 3}, {6, 11, 4}, kSkin);
    c.Box({3, 12, 2}, {8, 15, 6}, kSkin);
    // Long hair: over the crown, down the sides to the jaw and down the back to the waist.
    c.Box({3, 15, 1}, {8, 15, 6}, kHair);
    c.Box({2, 11, 1}, {2, 15, 5}, kHair);
    c.Box({9, 11, 1}, {9, 15, 5}, kHair);
    c.Box({3, 7, 1}, {8, 14, 2}, kHair);
    c.Box({3, 14, 6}, {4, 14, 6}, kHair);  // a fringe swept to one side
    c.Recolour(kHairShine, [](glm::ivec3 p) { return p.y == 15 && VoxelHash(p) % 3 == 0; });
    // The face, on the +z side.
    c.Set({4, 13, 6}, kEye);
    c.Set({7, 13, 6}, kEye);
    c.Set({7, 14, 6}, kEye);  // lashes of a wink's other eye
    c.Set({4, 12, 6}, kBlush);
    c.Set({7, 12, 6}, kBlush);
    c.Box({5, 12, 6}, {6, 12, 6}, kLips);
    // A flower tucked into the hair.
    c.Box({9, 14, 4}, {10, 15, 5}, kFlower);
    c.Set({10, 15, 5}, kFlowerHeart);
    return c.grid();
}

}  // namespace

std::shared_ptr<SceneObject> MakeWomanModel() {
    auto root = SceneObject::Create("C29");
    root->tag = "Illusion";
    auto look = MakeVoxelModel("Look", WomanVoxels());
    look->localPosition = glm::vec3(0.0f, kFeetY, 0.0f);
    look->SetParent(root.get(), false);
    return root;
}

}  // namespace grue
