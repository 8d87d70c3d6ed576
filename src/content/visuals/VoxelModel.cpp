#include "content/visuals/VoxelModel.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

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

    // A face whose shading does not change along u (or w) is a linear ramp across the other
    // axis, which any two triangles give exactly: a run of like faces along u (or w) looks the
    // same cut in one piece. An evenly lit face joins both ways.
    bool constantAlongU() const { return open[0] == open[1] && open[3] == open[2]; }
    bool constantAlongW() const { return open[0] == open[3] && open[1] == open[2]; }
    bool SameLook(const Face& other) const {
        return colour == other.colour && std::equal(open, open + 4, other.open);
    }
};

const int kCornerSigns[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// The order of the facings in a mesh, as (axis, side). A view draws the stretch from the first
// facing it sees to the last, so the sides the play view and the sun never see (the far side, +x
// unturned, and the bottom) come at the ends: the camera behind and above sees the top, the near
// side and one or both flanks, the sun the top, the near side and the -z flank.
constexpr std::pair<int, int> kFacingOrder[6] = {{0, 1}, {2, 1}, {1, 1}, {0, -1}, {2, -1}, {1, -1}};

// Builds the faces of a grid, one slice of one facing at a time, joining neighbouring faces of
// the same look into rectangles, so a flat side of one colour costs two triangles instead of two a
// cell. Faces shaded across both axes by creases stay single. `shapeOnly` joins every face of a
// slice whatever its colour and shading: the outline a shadow needs.
class FaceBuilder {
public:
    FaceBuilder(const VoxelGrid& grid, bool shapeOnly, std::uint8_t facings)
        : grid_(grid),
          shapeOnly_(shapeOnly),
          facings_(facings),
          pivot_(grid.size().x * 0.5f, 0.0f, grid.size().z * 0.5f) {}

    std::shared_ptr<Mesh> Build() {
        glm::ivec3 size = grid_.size();
        std::vector<FacingRun> runs;
        for (auto [axis, side] : kFacingOrder) {
            axis_ = axis;
            u_ = (axis_ + 1) % 3;
            w_ = (axis_ + 2) % 3;
            if ((facings_ & (1 << (axis_ * 2 + (side > 0 ? 1 : 0)))) == 0) continue;
            normal_ = glm::ivec3(0);
            normal_[axis_] = side;
            auto first = static_cast<std::uint32_t>(indices_.size());
            for (int depth = 0; depth < size[axis_]; ++depth) {
                FillSlice(depth);
                JoinSlice(depth + (side > 0 ? 1 : 0));
            }
            auto count = static_cast<std::uint32_t>(indices_.size()) - first;
            if (count > 0) runs.push_back({{first, count}, glm::vec3(normal_)});
        }
        auto mesh = std::make_shared<Mesh>(std::move(vertices_), std::move(indices_));
        mesh->SetFacingRuns(std::move(runs));
        return mesh;
    }

private:
    int Filled(glm::ivec3 c) const { return grid_.At(c) != 0 ? 1 : 0; }
    std::size_t Index(int a, int b) const { return static_cast<std::size_t>(b) * grid_.size()[u_] + a; }

    // The faces of one layer of cells that look along the normal.
    void FillSlice(int depth) {
        glm::ivec3 size = grid_.size();
        slice_.assign(static_cast<std::size_t>(size[u_]) * size[w_], Face{});
        for (int b = 0; b < size[w_]; ++b)
            for (int a = 0; a < size[u_]; ++a) {
                glm::ivec3 cell(0);
                cell[axis_] = depth;
                cell[u_] = a;
                cell[w_] = b;
                std::uint8_t index = grid_.At(cell);
                glm::ivec3 front = cell + normal_;
                if (index == 0 || Filled(front)) continue;
                Face& face = slice_[Index(a, b)];
                face.colour = shapeOnly_ ? 1 : index;
                if (shapeOnly_) continue;
                for (int i = 0; i < 4; ++i) {
                    glm::ivec3 du(0), dw(0);
                    du[u_] = kCornerSigns[i][0];
                    dw[w_] = kCornerSigns[i][1];
                    int side1 = Filled(front + du), side2 = Filled(front + dw);
                    int corner = Filled(front + du + dw);
                    face.open[i] =
                        static_cast<std::uint8_t>(side1 && side2 ? 0 : 3 - (side1 + side2 + corner));
                }
            }
    }

    // Covers the slice's faces with rectangles, each grown along u and then along w as far as
    // its look reaches; `plane` is where the faces lie along the axis.
    void JoinSlice(int plane) {
        glm::ivec3 size = grid_.size();
        done_.assign(slice_.size(), false);
        for (int b = 0; b < size[w_]; ++b)
            for (int a = 0; a < size[u_]; ++a) {
                const Face& face = slice_[Index(a, b)];
                if (face.colour == 0 || done_[Index(a, b)]) continue;
                auto joins = [&](int a2, int b2) {
                    return !done_[Index(a2, b2)] && slice_[Index(a2, b2)].SameLook(face);
                };
                int width = 1, height = 1;
                if (face.constantAlongU())
                    while (a + width < size[u_] && joins(a + width, b)) ++width;
                auto rowJoins = [&](int b2) {
                    for (int i = 0; i < width; ++i)
                        if (!joins(a + i, b2)) return false;
                    return true;
                };
                if (face.constantAlongW())
                    while (b + height < size[w_] && rowJoins(b + height)) ++height;
                for (int j = 0; j < height; ++j)
                    for (int i = 0; i < width; ++i) done_[Index(a + i, b + j)] = true;
                AddRectangle(face, plane, {a, b}, {a + width, b + height});
            }
    }

    void AddRectangle(const Face& face, int plane, glm::ivec2 from, glm::ivec2 to) {
        glm::vec4 colour = shapeOnly_ ? glm::vec4(1.0f) : grid_.colour(face.colour);
        glm::vec3 corners[4];
        glm::vec4 colours[4];
        for (int i = 0; i < 4; ++i) {
            glm::vec3 p(0.0f);
            p[axis_] = static_cast<float>(plane);
            p[u_] = static_cast<float>(kCornerSigns[i][0] < 0 ? from.x : to.x);
            p[w_] = static_cast<float>(kCornerSigns[i][1] < 0 ? from.y : to.y);
            corners[i] = (p - pivot_) * grid_.voxelSize();
            colours[i] = glm::vec4(glm::vec3(colour) * kOcclusion[face.open[i]], colour.a);
        }
        MeshShapes::AddQuad(vertices_, indices_, corners, glm::vec3(normal_), colours);
    }

    const VoxelGrid& grid_;
    bool shapeOnly_;
    std::uint8_t facings_;
    glm::vec3 pivot_;
    int axis_ = 0, u_ = 1, w_ = 2;
    glm::ivec3 normal_{0};
    std::vector<Face> slice_;
    std::vector<bool> done_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace

std::shared_ptr<Mesh> MakeVoxelMesh(const VoxelGrid& grid, std::uint8_t facings) {
    auto mesh = FaceBuilder(grid, false, facings).Build();
    mesh->SetCasterShape(FaceBuilder(grid, true, facings).Build());
    return mesh;
}

std::shared_ptr<SceneObject> MakeVoxelModel(std::string name, const VoxelGrid& grid) {
    auto object = SceneObject::Create(std::move(name));
    object->AddComponent<MeshRenderer>(MakeVoxelMesh(grid), Material());
    return object;
}

}  // namespace grue
