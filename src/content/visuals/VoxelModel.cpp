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

std::shared_ptr<Mesh> MakeVoxelMesh(const VoxelGrid& grid) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::ivec3 size = grid.size();
    float s = grid.voxelSize();
    glm::vec3 pivot(size.x * 0.5f, 0.0f, size.z * 0.5f);
    auto filled = [&](glm::ivec3 c) { return grid.At(c) != 0 ? 1 : 0; };

    for (int y = 0; y < size.y; ++y)
        for (int z = 0; z < size.z; ++z)
            for (int x = 0; x < size.x; ++x) {
                glm::ivec3 cell(x, y, z);
                std::uint8_t index = grid.At(cell);
                if (index == 0) continue;
                const glm::vec4& colour = grid.colour(index);
                for (int axis = 0; axis < 3; ++axis) {
                    int u = (axis + 1) % 3, w = (axis + 2) % 3;
                    for (int side : {-1, 1}) {
                        glm::ivec3 normal(0);
                        normal[axis] = side;
                        glm::ivec3 front = cell + normal;
                        if (filled(front)) continue;
                        glm::vec3 corners[4];
                        glm::vec4 colours[4];
                        const int signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                        for (int i = 0; i < 4; ++i) {
                            glm::ivec3 du(0), dw(0);
                            du[u] = signs[i][0];
                            dw[w] = signs[i][1];
                            int side1 = filled(front + du), side2 = filled(front + dw);
                            int corner = filled(front + du + dw);
                            int open = side1 && side2 ? 0 : 3 - (side1 + side2 + corner);
                            glm::vec3 p = glm::vec3(cell) + 0.5f + 0.5f * glm::vec3(normal + du + dw);
                            corners[i] = (p - pivot) * s;
                            colours[i] = glm::vec4(glm::vec3(colour) * kOcclusion[open], colour.a);
                        }
                        MeshShapes::AddQuad(vertices, indices, corners, glm::vec3(normal), colours);
                    }
                }
            }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

std::shared_ptr<SceneObject> MakeVoxelModel(std::string name, const VoxelGrid& grid) {
    auto object = SceneObject::Create(std::move(name));
    object->AddComponent<MeshRenderer>(MakeVoxelMesh(grid), Material());
    return object;
}

}  // namespace grue
