#pragma once

// Small helpers shared by the voxel models of the skins and the strip.

#include <cstdint>
#include <glm/glm.hpp>

namespace grue {

// A colour darkened (factor below 1) or lightened, keeping its alpha.
inline glm::vec4 Shade(const glm::vec4& colour, float factor) {
    return glm::vec4(glm::vec3(colour) * factor, colour.a);
}

// A fixed scatter over voxel cells, the same on every build: speckles, bark, ragged edges.
constexpr std::uint32_t VoxelHash(glm::ivec3 c) {
    // Unsigned all the way: the products wrap by definition, where signed ones would overflow.
    const auto cell = glm::uvec3(c);
    std::uint32_t h = (cell.x * 73856093u) ^ (cell.y * 19349663u) ^ (cell.z * 83492791u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

}  // namespace grue
