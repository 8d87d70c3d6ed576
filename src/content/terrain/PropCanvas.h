#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "content/visuals/VoxelModel.h"

namespace grue {

// A voxel grid drawn in colours rather than palette indexes, with the few solids the strip's
// props are made of.
class PropCanvas {
public:
    PropCanvas(glm::ivec3 size, float voxelSize) : grid_(size, voxelSize) {}

    glm::ivec3 size() const { return grid_.size(); }
    bool Filled(glm::ivec3 cell) const { return grid_.At(cell) != 0; }
    void Set(glm::ivec3 cell, const glm::vec4& colour) { grid_.Set(cell, IndexOf(colour)); }
    void Clear(glm::ivec3 cell) { grid_.Set(cell, 0); }
    // Every cell from `from` to `to`, both included.
    void Box(glm::ivec3 from, glm::ivec3 to, const glm::vec4& colour) {
        grid_.Fill(from, to, IndexOf(colour));
    }
    // Cells whose centres lie within `radius` of `centre` (in cells, centres at half cells).
    void Ball(const glm::vec3& centre, float radius, const glm::vec4& colour);
    // A horizontal disc of cells at row y, centred on the grid's vertical axis.
    void Disc(int y, float radius, const glm::vec4& colour);
    // Recolours filled cells where `pick(cell)` holds.
    template <class Pick>
    void Recolour(const glm::vec4& colour, Pick pick) {
        std::uint8_t index = IndexOf(colour);
        glm::ivec3 s = size();
        for (int y = 0; y < s.y; ++y)
            for (int z = 0; z < s.z; ++z)
                for (int x = 0; x < s.x; ++x) {
                    if (grid_.At({x, y, z}) && pick(glm::ivec3(x, y, z))) grid_.Set({x, y, z}, index);
                }
    }
    const VoxelGrid& grid() const { return grid_; }

private:
    std::uint8_t IndexOf(const glm::vec4& colour);

    VoxelGrid grid_;
    std::vector<glm::vec4> colours_;
};

}  // namespace grue
