#include "content/visuals/VoxelModel.h"

#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"

namespace grue {
namespace {

// Brightness of a face corner by how many of its three neighbours in front of the face are
// filled; both sides filled closes the corner as much as all three.
constexpr float kOcclusion[4] = {0.55f, 0.7f, 0.85f, 1.0f};

}  // namespace

VoxelGrid::VoxelGrid(glm::ivec3 size, float voxelSize)
    : size_(size), voxelSize_(voxelSize), cells_(static_cast<std::size_t>(size.x) * size.y * size.z, 0) {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0 || voxelSize <= 0.0f) {
        throw std::invalid_argument("A voxel grid needs a positive size");
    }
    palette_.push_back(glm::vec4(0.0f));
}

std::uint8_t VoxelGrid::AddColour(const glm::vec4& colour) {
    if (palette_.size() >= 256) throw std::length_error("A voxel grid holds at most 255 colours");
    palette_.push_back(colour);
    return static_cast<std::uint8_t>(palette_.size() - 1);
}

std::size_t VoxelGrid::Index(glm::ivec3 c) const {
    return (static_cast<std::size_t>(c.y) * size_.z + c.z) * size_.x + c.x;
}

std::uint8_t VoxelGrid::At(glm::ivec3 c) const {
    if (glm::any(glm::lessThan(c, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(c, size_))) return 0;
    return cells_[Index(c)];
}

void VoxelGrid::Set(glm::ivec3 c, std::uint8_t colour) {
    if (glm::any(glm::lessThan(c, glm::ivec3(0))) || glm::any(glm::greaterThanEqual(c, size_))) return;
    if (colour >= palette_.size()) throw std::out_of_range("Voxel colour not in the palette");
    cells_[Index(c)] = colour;
}

void VoxelGrid::Fill(glm::ivec3 from, glm::ivec3 to, std::uint8_t colour) {
    glm::ivec3 lo = glm::min(from, to), hi = glm::max(from, to);
    for (int y = lo.y; y <= hi.y; ++y)
        for (int z = lo.z; z <= hi.z; ++z)
            for (int x = lo.x; x <= hi.x; ++x) Set({x, y, z}, colour);
}

namespace {

// One face of a cell open to the air: its colour and how open each corner is (0-3, see kOcclusion).
struct Face {
    std::uint8_t colour = 0;  // 0: no face
    std::uint8_t open[4] = {3, 3, 3, 3};

    // A face lit evenly over its corners looks the same cut in one piece with its like neighbours.
    bool even() const { return open[0] == open[1] && open[1] == open[2] && open[2] == open[3]; }
    bool SameLook(const Face& other) const { return colour == other.colour && open[0] == other.open[0]; }
};

const int kCornerSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// Builds the faces of the grid, one slice of one facing at a time, joining neighbouring faces of
// the same look into rectangles, so a flat side of one colour costs two triangles instead of two a
// cell. Faces with a crease shading across them stay single. `shapeOnly` joins every face of a
// slice whatever its colour and shading: the outline a shadow needs.
std::shared_ptr<Mesh> BuildFaces(const VoxelGrid& grid, bool shapeOnly) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::ivec3 size = grid.size();
    float s = grid.voxelSize();
    glm::vec3 pivot(size.x * 0.5f, 0.0f, size.z * 0.5f);
    auto filled = [&](glm::ivec3 c) { return grid.At(c) != 0 ? 1 : 0; };
    std::vector<Face> slice;
    std::vector<bool> done;

    for (int axis = 0; axis < 3; ++axis) {
        int u = (axis + 1) % 3, w = (axis + 2) % 3;
        slice.assign(static_cast<std::size_t>(size[u]) * size[w], Face{});
        for (int side : {-1, 1}) {
            glm::ivec3 normal(0);
            normal[axis] = side;
            for (int d = 0; d < size[axis]; ++d) {
                auto at = [&](int a, int b) -> Face& {
                    return slice[static_cast<std::size_t>(b) * size[u] + a];
                };
                for (int b = 0; b < size[w]; ++b)
                    for (int a = 0; a < size[u]; ++a) {
                        glm::ivec3 cell(0);
                        cell[axis] = d;
                        cell[u] = a;
                        cell[w] = b;
                        Face& face = at(a, b);
                        face = Face{};
                        std::uint8_t index = grid.At(cell);
                        glm::ivec3 front = cell + normal;
                        if (index == 0 || filled(front)) continue;
                        face.colour = shapeOnly ? 1 : index;
                        if (shapeOnly) continue;
                        for (int i = 0; i < 4; ++i) {
                            glm::ivec3 du(0), dw(0);
                            du[u] = kCornerSigns[i][0];
                            dw[w] = kCornerSigns[i][1];
                            int side1 = filled(front + du), side2 = filled(front + dw);
                            int corner = filled(front + du + dw);
                            face.open[i] =
                                static_cast<std::uint8_t>(side1 && side2 ? 0 : 3 - (side1 + side2 + corner));
                        }
                    }
                done.assign(slice.size(), false);
                for (int b = 0; b < size[w]; ++b)
                    for (int a = 0; a < size[u]; ++a) {
                        const Face& face = at(a, b);
                        if (face.colour == 0 || done[static_cast<std::size_t>(b) * size[u] + a]) continue;
                        auto joins = [&](int a2, int b2) {
                            return face.even() && !done[static_cast<std::size_t>(b2) * size[u] + a2] &&
                                   at(a2, b2).even() && at(a2, b2).SameLook(face);
                        };
                        int width = 1, height = 1;
                        while (a + width < size[u] && joins(a + width, b)) ++width;
                        auto rowJoins = [&](int b2) {
                            for (int i = 0; i < width; ++i)
                                if (!joins(a + i, b2)) return false;
                            return true;
                        };
                        while (b + height < size[w] && rowJoins(b + height)) ++height;
                        for (int j = 0; j < height; ++j)
                            for (int i = 0; i < width; ++i)
                                done[static_cast<std::size_t>(b + j) * size[u] + a + i] = true;

                        const glm::vec4& colour = shapeOnly ? glm::vec4(1.0f) : grid.colour(face.colour);
                        glm::vec3 corners[4];
                        glm::vec4 colours[4];
                        for (int i = 0; i < 4; ++i) {
                            glm::vec3 p(0.0f);
                            p[axis] = static_cast<float>(d + (side > 0 ? 1 : 0));
                            p[u] = static_cast<float>(kCornerSigns[i][0] < 0 ? a : a + width);
                            p[w] = static_cast<float>(kCornerSigns[i][1] < 0 ? b : b + height);
                            corners[i] = (p - pivot) * s;
                            colours[i] = glm::vec4(glm::vec3(colour) * kOcclusion[face.open[i]], colour.a);
                        }
                        MeshShapes::AddQuad(vertices, indices, corners, glm::vec3(normal), colours);
                    }
            }
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace

std::shared_ptr<Mesh> MakeVoxelMesh(const VoxelGrid& grid) {
    auto mesh = BuildFaces(grid, false);
    mesh->SetCasterShape(BuildFaces(grid, true));
    return mesh;
}

std::shared_ptr<SceneObject> MakeVoxelModel(std::string name, const VoxelGrid& grid) {
    auto object = SceneObject::Create(std::move(name));
    object->AddComponent<MeshRenderer>(MakeVoxelMesh(grid), Material());
    return object;
}

}  // namespace grue
