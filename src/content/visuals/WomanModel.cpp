#include "content/visuals/WomanModel.h"

#include <cmath>

#include "content/VoxelArt.h"
#include "content/terrain/PropCanvas.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

// 14 x 18 x 10 voxels of 0.06: 0.84 wide and 1.08 tall, a little taller than the creatures.
constexpr float kVoxel = 0.06f;
const glm::ivec3 kSize{14, 18, 10};
// The creatures' centres stand half a unit above the floor.
constexpr float kFeetY = -0.5f;

const glm::vec4 kSkin{0.99f, 0.84f, 0.72f, 1.0f};
const glm::vec4 kDress{0.92f, 0.12f, 0.3f, 1.0f};
const glm::vec4 kDressFold{0.78f, 0.08f, 0.24f, 1.0f};
const glm::vec4 kHem{1.0f, 0.95f, 0.97f, 1.0f};
const glm::vec4 kShoe{0.6f, 0.05f, 0.15f, 1.0f};
const glm::vec4 kHair{1.0f, 0.8f, 0.32f, 1.0f};
const glm::vec4 kHairShade{0.88f, 0.64f, 0.2f, 1.0f};
const glm::vec4 kBow{1.0f, 0.42f, 0.74f, 1.0f};
const glm::vec4 kEye{0.12f, 0.08f, 0.1f, 1.0f};
const glm::vec4 kLips{0.9f, 0.15f, 0.25f, 1.0f};
const glm::vec4 kBlush{1.0f, 0.62f, 0.62f, 1.0f};

// An upright ellipse of cells at height y round the grid's vertical axis.
void Ring(PropCanvas& c, int y, float rx, float rz, const glm::vec4& colour) {
    for (int z = 0; z < kSize.z; ++z)
        for (int x = 0; x < kSize.x; ++x) {
            float dx = (static_cast<float>(x) + 0.5f - kSize.x * 0.5f) / rx;
            float dz = (static_cast<float>(z) + 0.5f - kSize.z * 0.5f) / rz;
            if (dx * dx + dz * dz <= 1.0f) c.Set({x, y, z}, colour);
        }
}

// Seen mostly from above, she has to read by her outline: a wide red gown with a white hem, and
// a small golden head with a pink bow in the middle of it.
VoxelGrid WomanVoxels() {
    PropCanvas c(kSize, kVoxel);
    // Shoes peeping out under the gown.
    c.Box({5, 0, 6}, {6, 1, 7}, kShoe);
    c.Box({8, 0, 6}, {9, 1, 7}, kShoe);
    c.Box({5, 0, 4}, {9, 1, 5}, kSkin);
    // A gown flaring out from the waist, with a white hem.
    Ring(c, 2, 6.9f, 4.9f, kHem);
    for (int y = 3; y <= 8; ++y) {
        float step = static_cast<float>(y - 3) / 5.0f;
        Ring(c, y, 6.6f - 3.6f * step, 4.6f - 2.4f * step, kDress);
    }
    c.Recolour(kDressFold, [](glm::ivec3 p) { return p.y >= 3 && p.y <= 7 && (p.x + p.z) % 3 == 0; });
    Ring(c, 9, 2.8f, 2.0f, kDress);
    Ring(c, 10, 3.0f, 2.1f, kDress);
    Ring(c, 11, 3.2f, 2.1f, kDress);
    // Arms at the sides, hands on the gown.
    c.Box({3, 8, 4}, {3, 11, 5}, kSkin);
    c.Box({10, 8, 4}, {10, 11, 5}, kSkin);
    // Neck and head, the face on the +z side.
    c.Box({6, 12, 4}, {7, 12, 5}, kSkin);
    c.Box({4, 13, 2}, {9, 16, 7}, kSkin);
    c.Set({5, 15, 7}, kEye);
    c.Set({8, 15, 7}, kEye);
    c.Set({5, 14, 7}, kBlush);
    c.Set({8, 14, 7}, kBlush);
    c.Box({6, 13, 7}, {7, 13, 7}, kLips);
    // Golden hair over the crown and the sides, falling down the back.
    c.Box({4, 17, 2}, {9, 17, 7}, kHair);
    c.Box({3, 12, 2}, {3, 17, 6}, kHair);
    c.Box({10, 12, 2}, {10, 17, 6}, kHair);
    c.Box({4, 9, 1}, {9, 16, 2}, kHair);
    c.Box({4, 16, 7}, {6, 16, 7}, kHair);  // a fringe swept to one side
    c.Recolour(kHairShade, [](glm::ivec3 p) { return p.z <= 2 && VoxelHash(p) % 3 == 0; });
    // A big bow on top: two loops and the knot between them.
    c.Box({4, 17, 3}, {5, 17, 6}, kBow);
    c.Box({8, 17, 3}, {9, 17, 6}, kBow);
    c.Box({6, 17, 4}, {7, 17, 5}, kBow);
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
