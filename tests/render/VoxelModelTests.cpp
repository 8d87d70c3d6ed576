#include <gtest/gtest.h>

#include "content/visuals/GrueModel.h"
#include "content/visuals/VoxelModel.h"
#include "platform/render/MeshShapes.h"

namespace grue {
namespace {

// Every triangle must face out: the renderer culls the faces turned away from the view.
void ExpectOutwardWinding(const Mesh& mesh) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        glm::vec3 n =
            glm::cross(v[i[t + 1]].position - v[i[t]].position, v[i[t + 2]].position - v[i[t]].position);
        ASSERT_GT(glm::dot(n, v[i[t]].normal), 0.0f) << "triangle " << t / 3;
    }
}

TEST(VoxelModel, OnlyFacesOpenToTheAirAreBuilt) {
    VoxelGrid grid({2, 1, 1}, 1.0f);
    std::uint8_t red = grid.AddColour({1, 0, 0, 1});
    grid.Set({0, 0, 0}, red);
    EXPECT_EQ(MakeVoxelMesh(grid)->indices().size(), 6u * 6u);
    grid.Set({1, 0, 0}, red);
    // Two cubes side by side: the two faces between them are left out.
    EXPECT_EQ(MakeVoxelMesh(grid)->indices().size(), 10u * 6u);
}

TEST(VoxelModel, StandsOnItsPivotAtTheBottomCentre) {
    VoxelGrid grid({4, 3, 2}, 0.5f);
    grid.Fill({0, 0, 0}, {3, 2, 1}, grid.AddColour({1, 1, 1, 1}));
    auto mesh = MakeVoxelMesh(grid);
    EXPECT_EQ(mesh->boundsMin(), glm::vec3(-1.0f, 0.0f, -0.5f));
    EXPECT_EQ(mesh->boundsMax(), glm::vec3(1.0f, 1.5f, 0.5f));
}

TEST(VoxelModel, CornersInCreasesAreDarkened) {
    // An L: the floor cube's top face meets the wall cube standing on its neighbour.
    VoxelGrid grid({2, 2, 1}, 1.0f);
    std::uint8_t white = grid.AddColour({1, 1, 1, 1});
    grid.Set({0, 0, 0}, white);
    grid.Set({1, 0, 0}, white);
    grid.Set({1, 1, 0}, white);
    auto mesh = MakeVoxelMesh(grid);
    float inCrease = 1.0f, outer = 0.0f;
    for (const Vertex& v : mesh->vertices()) {
        if (v.normal != glm::vec3(0, 1, 0) || v.position.y != 1.0f || v.position.x > 0.0f) continue;
        if (v.position.x == 0.0f) inCrease = std::min(inCrease, v.colour.r);
        if (v.position.x == -1.0f) outer = std::max(outer, v.colour.r);
    }
    EXPECT_LT(inCrease, outer);
    EXPECT_EQ(outer, 1.0f);
}

TEST(VoxelModel, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    VoxelGrid grid({2, 2, 2}, 1.0f);
    std::uint8_t white = grid.AddColour({1, 1, 1, 1});
    grid.Fill({-3, 0, 0}, {5, 0, 0}, white);
    EXPECT_EQ(grid.At({0, 0, 0}), white);
    EXPECT_EQ(grid.At({1, 0, 0}), white);
    EXPECT_EQ(grid.At({2, 0, 0}), 0);
    EXPECT_EQ(grid.At({-1, 0, 0}), 0);
    EXPECT_THROW(grid.Set({0, 1, 0}, 7), std::out_of_range);
}

TEST(VoxelModel, ShapesAndModelsAllFaceOutward) {
    ExpectOutwardWinding(*MeshShapes::Box({1, 2, 3}));
    ExpectOutwardWinding(*MeshShapes::Plane({2, 2}));
    ExpectOutwardWinding(*MeshShapes::Cylinder(0.5f, 1.0f, 10));
    ExpectOutwardWinding(*MakeVoxelMesh(GrueVoxels()));
}

}  // namespace
}  // namespace grue
