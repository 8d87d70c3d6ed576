/*
 * Turns colours into palette indexes and rasterises round solids by testing cell centres. Both
 * shapes visit only cells of the grid, so parts beyond its edge are cut off.
 */
#include "content/terrain/PropCanvas.h"

namespace grue {

// Relies on the grid numbering its colours from 1 in the order added, as 0 marks an empty cell.
std::uint8_t PropCanvas::IndexOf(const glm::vec4& colour) {
    for (std::size_t i = 0; i < colours_.size(); ++i) {
        if (colours_[i] == colour) return static_cast<std::uint8_t>(i + 1);
    }
    colours_.push_back(colour);
    return grid_.AddColour(colour);
}

void PropCanvas::Ball(const glm::vec3& centre, float radius, const glm::vec4& colour) {
    std::uint8_t index = IndexOf(colour);
    glm::ivec3 s = size();
    for (int y = 0; y < s.y; ++y)
        for (int z = 0; z < s.z; ++z)
            for (int x = 0; x < s.x; ++x) {
                glm::vec3 d = glm::vec3(x, y, z) + 0.5f - centre;
                if (glm::dot(d, d) <= radius * radius) grid_.Set({x, y, z}, index);
            }
}

void PropCanvas::Disc(int y, float radius, const glm::vec4& colour) {
    std::uint8_t index = IndexOf(colour);
    glm::ivec3 s = size();
    for (int z = 0; z < s.z; ++z)
        for (int x = 0; x < s.x; ++x) {
            // On a 10-wide grid the axis is at 5, so radius 1 paints the four middle cells, each
            // 0.71 away.
            glm::vec2 d = glm::vec2(x, z) + 0.5f - glm::vec2(s.x, s.z) * 0.5f;
            if (glm::dot(d, d) <= radius * radius) grid_.Set({x, y, z}, index);
        }
}

}  // namespace grue
