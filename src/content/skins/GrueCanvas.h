#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "content/VoxelArt.h"
#include "content/skins/GrueRecipe.h"
#include "content/visuals/VoxelModel.h"

namespace grue {

// The block a Grue figure is drawn in: two voxel grids of one size, the lit body and its glowing
// parts, with the landmarks of the body (head top, eye row, front surface) that parts attach to.
// A cell painted in one grid is cleared in the other, so no two faces ever lie on each other.
class GrueCanvas {
public:
    static constexpr glm::ivec3 kSize{12, 16, 12};
    static constexpr float kVoxelSize = 1.0f / 16.0f;

    explicit GrueCanvas(const BodyShape& shape);

    void Paint(glm::ivec3 cell, const glm::vec4& colour, bool glow = false);
    void Fill(glm::ivec3 from, glm::ivec3 to, const glm::vec4& colour, bool glow = false);
    void Clear(glm::ivec3 cell);
    bool Filled(glm::ivec3 cell) const;
    bool InBody(glm::ivec3 cell) const;  // inside the body's blob (whatever it is painted)

    // A horizontal disc of cells whose centres lie within `radius` of the axis point (cx, cz).
    void Disc(int y, float radius, const glm::vec4& colour, bool glow = false, float cx = 6.0f,
              float cz = 6.0f);
    // A ring of cells between two radii.
    void Ring(int y, float inner, float outer, const glm::vec4& colour, bool glow = false);
    // A half ball resting on row y.
    void Dome(int y, float radius, const glm::vec4& colour);
    // The outer shell of the figure in row y, one voxel thick (scarves, straps, headbands).
    void Band(int y, const glm::vec4& colour);

    // Landmarks, measured once the body is drawn. front/top are -1 where the column is empty.
    void Measure();
    int Front(int x, int y) const;
    // The frontmost and backmost filled cells of a row as drawn so far (hats change them).
    int FrontNow(int x, int y) const;
    int BackNow(int x, int y) const;
    int Top(int x, int z) const;
    const BodyShape& shape() const { return shape_; }
    int headTop() const { return headTop_; }  // the first free row above the crown
    int eyeY() const { return eyeY_; }        // the eyes' bottom row
    int mouthY() const { return eyeY_ - 1; }

    const VoxelGrid& body() const { return body_; }
    VoxelGrid TakeBody() { return std::move(body_); }
    VoxelGrid TakeGlow() { return std::move(glow_); }

private:
    std::uint8_t IndexOf(VoxelGrid& grid, std::vector<glm::vec4>& known, const glm::vec4& colour);

    BodyShape shape_;
    VoxelGrid body_;
    VoxelGrid glow_;
    std::vector<glm::vec4> bodyColours_;
    std::vector<glm::vec4> glowColours_;
    std::array<std::array<int, kSize.y>, kSize.x> front_{};
    std::array<std::array<int, kSize.z>, kSize.x> top_{};
    int headTop_ = 0;
    int eyeY_ = 0;
};

// Offsets of a cell's centre from the block's vertical axis, in cells.
inline float AxisDX(int x) {
    return static_cast<float>(x) + 0.5f - GrueCanvas::kSize.x * 0.5f;
}
inline float AxisDZ(int z) {
    return static_cast<float>(z) + 0.5f - GrueCanvas::kSize.z * 0.5f;
}
// The parts of a recipe, drawn after the body and the face; hats have a file of their own.
void DrawPart(GrueCanvas& canvas, const GruePart& part);
void DrawHat(GrueCanvas& canvas, const GruePart& part);

}  // namespace grue
