/*
 * Shapes a hooded figure from voxels and hangs it under an empty root. The hood comes first, and
 * the mask, eyes, grin and maw then replace or extend its cells, so later fills win where they
 * overlap.
 */
#include "content/visuals/RedavIvoModel.h"

#include <cmath>

#include "content/visuals/VoxelModel.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

constexpr float kVoxelSize = 0.05f;
const glm::ivec3 kGridSize{10, 12, 7};

const glm::vec4 kCloak{0.12f, 0.06f, 0.16f, 1.0f};
const glm::vec4 kCloakEdge{0.24f, 0.1f, 0.3f, 1.0f};
const glm::vec4 kMask{0.93f, 0.91f, 0.86f, 1.0f};
const glm::vec4 kHollow{0.02f, 0.01f, 0.03f, 1.0f};
const glm::vec4 kEye{1.0f, 0.08f, 0.1f, 1.0f};
const glm::vec4 kMaw{0.55f, 0.02f, 0.06f, 1.0f};

// The power 2.5 gives a shape a little boxier than an ellipsoid, whose power would be 2. Larger
// powers fill the corners more.
bool InsideHood(glm::ivec3 c) {
    const glm::vec3 centre(4.5f, 5.5f, 3.0f);
    const glm::vec3 radius(5.2f, 6.4f, 3.6f);
    glm::vec3 d = glm::abs((glm::vec3(c) - centre) / radius);
    return std::pow(d.x, 2.5f) + std::pow(d.y, 2.5f) + std::pow(d.z, 2.5f) <= 1.0f;
}

VoxelGrid RedavIvoVoxels() {
    VoxelGrid grid(kGridSize, kVoxelSize);
    std::uint8_t cloak = grid.AddColour(kCloak);
    std::uint8_t edge = grid.AddColour(kCloakEdge);
    std::uint8_t mask = grid.AddColour(kMask);
    std::uint8_t hollow = grid.AddColour(kHollow);
    std::uint8_t eye = grid.AddColour(kEye);
    std::uint8_t maw = grid.AddColour(kMaw);
    for (int y = 0; y < kGridSize.y; ++y)
        for (int z = 0; z < kGridSize.z; ++z)
            for (int x = 0; x < kGridSize.x; ++x) {
                // Depth plays no part in the test, so the lighter edge colour forms diagonal
                // streaks running front to back: (0, 5), (1, 4) and (2, 3) share one.
                if (InsideHood({x, y, z})) grid.Set({x, y, z}, (x + y) % 5 == 0 ? edge : cloak);
            }
    // The mask fills the hood's opening.
    grid.Fill({2, 3, 6}, {7, 9, 6}, mask);
    grid.Fill({3, 2, 6}, {6, 2, 6}, mask);
    // Hollow eyes with a red glint deep inside.
    grid.Fill({2, 6, 6}, {3, 8, 6}, hollow);
    grid.Fill({6, 6, 6}, {7, 8, 6}, hollow);
    // Each glint is a single voxel on the inner column of its socket, at mid height, so it must be
    // set after the hollows.
    grid.Set({3, 7, 6}, eye);
    grid.Set({6, 7, 6}, eye);
    // A crooked grin.
    grid.Fill({3, 4, 6}, {6, 4, 6}, hollow);
    // The ends sit one row above the middle, which turns the mouth up at its corners.
    grid.Set({2, 5, 6}, hollow);
    grid.Set({7, 5, 6}, hollow);
    // The crown opens into a maw ringed with teeth: what the viewer sees as it lunges.
    grid.Fill({2, 11, 2}, {7, 11, 5}, maw);
    // Teeth alternate across the maw: columns 2, 4 and 6 on the back rim, 3, 5 and 7 on the front.
    for (int x = 2; x <= 7; x += 2) {
        grid.Set({x, 11, 1}, mask);
        grid.Set({x + 1, 11, 6}, mask);
    }
    return grid;
}

}  // namespace

std::shared_ptr<SceneObject> MakeRedavIvoModel() {
    auto root = SceneObject::Create("RedavIvo");
    auto body = MakeVoxelModel("RedavIvoBody", RedavIvoVoxels());
    // The grid is 12 * 0.05 = 0.6 units tall, so the body goes down 0.3 to bring its mid height to
    // the root.
    body->localPosition = glm::vec3(0.0f, -0.5f * kVoxelSize * static_cast<float>(kGridSize.y), 0.0f);
    body->SetParent(root.get(), false);
    return root;
}

}  // namespace grue
