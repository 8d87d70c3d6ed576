#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace grue {

class SceneObject;

// An object drawing `mesh` in one lit colour. Objects that share a mesh are drawn together in one
// batch, so rows of identical blocks should share theirs.
std::shared_ptr<SceneObject> MakeMeshObject(std::string name, std::shared_ptr<const Mesh> mesh,
                                            const glm::vec4& colour);
// A box of its own, centred on the object.
std::shared_ptr<SceneObject> MakeBox(std::string name, const glm::vec3& size, const glm::vec4& colour);
// The one-unit cube every floor block and prop can share (scale the object to size it).
const std::shared_ptr<const Mesh>& UnitCube();

}  // namespace grue
