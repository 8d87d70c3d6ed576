/*
 * Makes scene objects that each carry a mesh renderer with a single-colour material. MakeBox asks
 * for a mesh on each call, while blocks built on UnitCube share one.
 */
#include "content/visuals/Shapes.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"

namespace grue {

std::shared_ptr<SceneObject> MakeMeshObject(std::string name, std::shared_ptr<const Mesh> mesh,
                                            const glm::vec4& colour) {
    auto object = SceneObject::Create(std::move(name));
    object->AddComponent<MeshRenderer>(std::move(mesh), Material(colour));
    return object;
}

std::shared_ptr<SceneObject> MakeBox(std::string name, const glm::vec3& size, const glm::vec4& colour) {
    return MakeMeshObject(std::move(name), MeshShapes::Box(size), colour);
}

// Built on the first call and kept until the program ends, so the reference stays valid.
const std::shared_ptr<const Mesh>& UnitCube() {
    // Never changed once made, so every scene may share it.
    static const std::shared_ptr<const Mesh> cube = MeshShapes::Box(glm::vec3(1.0f));
    return cube;
}

}  // namespace grue
