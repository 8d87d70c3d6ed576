/*
 * Carves a rounded body out of a voxel grid, then lays feet, face and horns over it in painting
 * order. Parts that share cells rely on that order: the pupils must come after the eyes.
 */
#include "content/visuals/GrueModel.h"

#include <cmath>

#include "content/visuals/Palette.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

constexpr float kVoxelSize = 0.085f;
const glm::ivec3 kGridSize{10, 10, 9};

// Inside a chubby rounded box: a superellipsoid, squarer than a sphere.
bool InsideBody(glm::ivec3 c) {
    // With x centred on 4.5, columns 0 to 9 mirror each other. At (0, 4, 4) the sum is 0.9 cubed,
    // 0.73, so the voxel is inside; at (0, 1, 4) it is 1.31, outside.
    const glm::vec3 centre(4.5f, 4.0f, 4.0f);
    const glm::vec3 radius(5.0f, 3.6f, 3.6f);
    glm::vec3 d = glm::abs((glm::vec3(c) - centre) / radius);
    return std::pow(d.x, 3.0f) + std::pow(d.y, 3.0f) + std::pow(d.z, 3.0f) <= 1.0f;
}

}  // namespace

VoxelGrid GrueVoxels() {
    VoxelGrid grid(kGridSize, kVoxelSize);
    std::uint8_t body = grid.AddColour(Palette::kGrueBody);
    std::uint8_t belly = grid.AddColour(Palette::kGrueBelly);
    std::uint8_t eye = grid.AddColour(Palette::kGrueEye);
    std::uint8_t pupil = grid.AddColour(Palette::kGruePupil);
    std::uint8_t horn = grid.AddColour(Palette::kGrueHorn);
    std::uint8_t mouth = grid.AddColour(Palette::kGrueMouth);

    // The rows left out hold no body anyway: y = 0 is 4 / 3.6 = 1.11 radii from the centre.
    for (int y = 1; y < 8; ++y)
        for (int z = 0; z < kGridSize.z - 1; ++z)
            for (int x = 0; x < kGridSize.x; ++x) {
                if (InsideBody({x, y, z})) grid.Set({x, y, z}, body);
            }
    // Feet, a pale belly, a smile; the eyes stand out of the face by one voxel.
    grid.Fill({1, 0, 3}, {3, 0, 6}, body);
    grid.Fill({6, 0, 3}, {8, 0, 6}, body);
    grid.Fill({3, 1, 7}, {6, 3, 7}, belly);
    grid.Fill({4, 2, 8}, {5, 2, 8}, mouth);
    grid.Fill({1, 4, 8}, {3, 6, 8}, eye);
    grid.Fill({6, 4, 8}, {8, 6, 8}, eye);
    grid.Fill({2, 4, 8}, {3, 5, 8}, pupil);
    grid.Fill({6, 4, 8}, {7, 5, 8}, pupil);
    // The horns start at y = 8, right on the body's top row.
    grid.Fill({2, 8, 3}, {2, 9, 4}, horn);
    grid.Fill({7, 8, 3}, {7, 9, 4}, horn);
    return grid;
}

std::shared_ptr<SceneObject> MakeGrueModel() {
    return MakeVoxelModel("Grue", GrueVoxels());
}

}  // namespace grue
