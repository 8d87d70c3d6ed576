#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/render/Mesh.h"

namespace grue::MeshShapes {

// Simple shapes centred on their object's origin, faces coloured `colour` (white lets the
// material colour show alone). Texture coordinates run 0..1 over each face, v = 0 at the top.
std::shared_ptr<Mesh> Box(const glm::vec3& size, const glm::vec4& colour = glm::vec4(1.0f));
// Lying in the xz plane, facing up.
std::shared_ptr<Mesh> Plane(const glm::vec2& size, const glm::vec4& colour = glm::vec4(1.0f));
// Standing on the y axis, with flat-shaded sides (a voxel world wants facets, not a smooth tube).
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments,
                               const glm::vec4& colour = glm::vec4(1.0f));

// Appends a quad a-b-c-d (in order round its edge) facing `normal`, with both triangles wound
// to face outward.
void AddQuad(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices,
             const glm::vec3 (&corners)[4], const glm::vec3& normal, const glm::vec4 (&colours)[4]);

}  // namespace grue::MeshShapes
