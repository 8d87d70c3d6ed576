#include <gtest/gtest.h>

#include <cmath>
#include <optional>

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
    // Two cubes of different colours side by side: the two faces between them are left out.
    grid.Set({1, 0, 0}, grid.AddColour({0, 0, 1, 1}));
    EXPECT_EQ(MakeVoxelMesh(grid)->indices().size(), 10u * 6u);
}

// A model seen from one side only keeps the facings asked for, in its look and its caster shape.
TEST(VoxelModel, FacingsLeftOutAreNotBuilt) {
    VoxelGrid grid({3, 1, 2}, 1.0f);
    grid.Fill({0, 0, 0}, {2, 0, 1}, grid.AddColour({1, 0, 0, 1}));
    auto mesh = MakeVoxelMesh(grid, kFacingUp | kFacingLeft);
    for (const Mesh* built : std::initializer_list<const Mesh*>{mesh.get(), mesh->casterShape().get()}) {
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->indices().size(), 2u * 6u);
        for (const Vertex& v : built->vertices())
            EXPECT_TRUE(v.normal == glm::vec3(0, 1, 0) || v.normal == glm::vec3(-1, 0, 0));
    }
}

// The colour and shading at a point of a face: the mesh's vertex colours interpolated over the
// triangle that holds it.
std::optional<glm::vec4> ColourAt(const Mesh& mesh, const glm::vec3& point, const glm::vec3& normal) {
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vertex &a = v[i[t]], &b = v[i[t + 1]], &c = v[i[t + 2]];
        if (a.normal != normal) continue;
        glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (std::abs(glm::dot(point - a.position, glm::normalize(n))) > 1e-4f) continue;
        float area = glm::dot(n, n);
        float wa = glm::dot(glm::cross(c.position - b.position, point - b.position), n) / area;
        float wb = glm::dot(glm::cross(a.position - c.position, point - c.position), n) / area;
        float wc = 1.0f - wa - wb;
        if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
        return a.colour * wa + b.colour * wb + c.colour * wc;
    }
    return std::nullopt;
}

// A model with creases, flat runs of one colour and a second colour: joined faces must look
// exactly like the single ones did, and the caster shape must cover the same solid.
VoxelGrid CreasedModel() {
    VoxelGrid grid({6, 3, 4}, 0.5f);
    std::uint8_t green = grid.AddColour({0.2f, 0.8f, 0.3f, 1});
    std::uint8_t brown = grid.AddColour({0.5f, 0.3f, 0.1f, 1});
    grid.Fill({0, 0, 0}, {5, 0, 3}, green);
    grid.Fill({2, 1, 1}, {3, 2, 2}, brown);
    grid.Set({5, 1, 3}, green);
    return grid;
}

TEST(VoxelModel, LikeFacesOfOneColourAreJoinedWithoutChangingTheLook) {
    VoxelGrid grid = CreasedModel();
    auto mesh = MakeVoxelMesh(grid);
    // Every face cell of the model, sampled at its middle and near each corner, reads the colour
    // a cell-by-cell build gives it: its colour, darkened toward each corner by the cells around it.
    const float occlusion[4] = {0.55f, 0.7f, 0.85f, 1.0f};
    auto filled = [&](glm::ivec3 c) { return grid.At(c) != 0 ? 1 : 0; };
    int faces = 0;
    for (int y = 0; y < grid.size().y; ++y)
        for (int z = 0; z < grid.size().z; ++z)
            for (int x = 0; x < grid.size().x; ++x) {
                glm::ivec3 cell(x, y, z);
                if (!grid.At(cell)) continue;
                for (int axis = 0; axis < 3; ++axis)
                    for (int side : {-1, 1}) {
                        glm::ivec3 normal(0);
                        normal[axis] = side;
                        if (filled(cell + normal)) continue;
                        ++faces;
                        int u = (axis + 1) % 3, w = (axis + 2) % 3;
                        for (glm::vec2 at :
                             {glm::vec2(0, 0), glm::vec2(-0.45f, -0.45f), glm::vec2(0.45f, 0.45f),
                              glm::vec2(-0.45f, 0.45f), glm::vec2(0.45f, -0.45f)}) {
                            glm::vec3 p = glm::vec3(cell) + 0.5f + 0.5f * glm::vec3(normal);
                            p[u] += at.x;
                            p[w] += at.y;
                            glm::vec3 local = (p - glm::vec3(3.0f, 0.0f, 2.0f)) * 0.5f;
                            auto got = ColourAt(*mesh, local, glm::vec3(normal));
                            ASSERT_TRUE(got) << "no face at " << local.x << "," << local.y << "," << local.z;
                            // The expected shade: bilinear over the four corners' openness.
                            float shade[4];
                            const int signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                            for (int i = 0; i < 4; ++i) {
                                glm::ivec3 du(0), dw(0);
                                du[u] = signs[i][0];
                                dw[w] = signs[i][1];
                                glm::ivec3 front = cell + normal;
                                int s1 = filled(front + du), s2 = filled(front + dw),
                                    c = filled(front + du + dw);
                                shade[i] = occlusion[s1 && s2 ? 0 : 3 - (s1 + s2 + c)];
                            }
                            // Only a shade constant along one axis at least is a plain ramp that
                            // any split gives; faces shaded across both keep their own split.
                            bool alongU = shade[0] == shade[1] && shade[3] == shade[2];
                            bool alongW = shade[0] == shade[3] && shade[1] == shade[2];
                            if (!alongU && !alongW) continue;
                            glm::vec2 t = at + 0.5f;
                            float ramp = alongU ? glm::mix(shade[0], shade[3], t.y)
                                                : glm::mix(shade[0], shade[1], t.x);
                            glm::vec3 expected = glm::vec3(grid.colour(grid.At(cell))) * ramp;
                            EXPECT_NEAR(got->r, expected.r, 1e-4f);
                            EXPECT_NEAR(got->g, expected.g, 1e-4f);
                            EXPECT_NEAR(got->b, expected.b, 1e-4f);
                        }
                    }
            }
    // Far fewer triangles than two a face.
    EXPECT_LT(mesh->indices().size(), static_cast<std::size_t>(faces) * 6u / 2u);
}

TEST(VoxelModel, TheCasterShapeCoversTheSameSolidInFewerTriangles) {
    VoxelGrid grid = CreasedModel();
    auto mesh = MakeVoxelMesh(grid);
    ASSERT_TRUE(mesh->casterShape());
    const Mesh& shape = *mesh->casterShape();
    EXPECT_LT(shape.indices().size(), mesh->indices().size());
    EXPECT_EQ(shape.boundsMin(), mesh->boundsMin());
    EXPECT_EQ(shape.boundsMax(), mesh->boundsMax());
    ExpectOutwardWinding(shape);
    // Both cover exactly the same area of each facing.
    auto area = [](const Mesh& m, const glm::vec3& normal) {
        float sum = 0.0f;
        const auto& v = m.vertices();
        const auto& i = m.indices();
        for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
            if (v[i[t]].normal != normal) continue;
            sum += 0.5f * glm::length(glm::cross(v[i[t + 1]].position - v[i[t]].position,
                                                 v[i[t + 2]].position - v[i[t]].position));
        }
        return sum;
    };
    for (glm::vec3 normal : {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0),
                             glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        EXPECT_NEAR(area(shape, normal), area(*mesh, normal), 1e-4f);
    }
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
    ExpectOutwardWinding(*MakeVoxelMesh(CreasedModel()));
}

}  // namespace
}  // namespace grue
