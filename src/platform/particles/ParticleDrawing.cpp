/*
 * Draws a particle system as small cubes, one queue item for each visible particle. Every item
 * shares the one voxel mesh and has its own material, whose colour, like the cube's size, is
 * blended from start to end by the particle's age.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshShapes.h"

namespace grue {
namespace {

constexpr float kGlowShare = 0.5f;

// One unit cube shared by every particle of every system, so all of them batch together.
const std::shared_ptr<const Mesh>& Voxel() {
    static const std::shared_ptr<const Mesh> voxel = MeshShapes::Box(glm::vec3(1.0f));
    return voxel;
}

}  // namespace

ParticleSystem::ParticleSystem() {
    voxels_.mesh = Voxel();
}

void ParticleSystem::AppendDrawItems(const RenderQueue::View& view, RenderQueue& queue) {
    const SceneObject* object = gameObject();
    if (particles_.empty() || !object || view.shadowCastersOnly || !view.drawsLayer(object->layer)) return;
    // Must be done before the loop: queued items point into this list, and growing it later could
    // move materials already queued.
    if (voxels_.materials.size() < particles_.size()) voxels_.materials.resize(particles_.size());
    Frustum frustum(view.viewProjection);
    glm::mat4 toWorld = space == ParticleSpace::Local ? object->localToWorldMatrix() : glm::mat4(1.0f);
    const Mesh& mesh = *voxels_.mesh;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        float life = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        float size = p.size * glm::mix(1.0f, endSizeFactor, life);
        // Only the centre goes through the object's matrix, so turning or scaling the object moves
        // local particles but leaves their cubes upright and unscaled.
        glm::vec3 centre(toWorld * glm::vec4(p.position, 1.0f));
        // A cube of side size reaches 0.866 * size from its centre to a corner, so a sphere of
        // radius size encloses it.
        if (size <= 0.0f || !frustum.IntersectsSphere(centre, size)) continue;
        Material& look = voxels_.materials[i];
        glm::vec4 colour = glm::mix(startColor, endColor, life);
        look.SetColor(colour);
        // Half its colour again as light: bright in shade, still its own colour in the sun.
        if (glows) look.SetColor(Material::kEmissionColor, glm::vec4(glm::vec3(colour) * kGlowShare, 1.0f));
        if (RenderQueue::IsInvisible(look)) continue;
        glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), centre), glm::vec3(size));
        queue.Add({&voxels_, &mesh, mesh.subMeshes().front(), &look, nullptr, model,
                   glm::length(centre - view.eye), false, false});
    }
}

}  // namespace grue
