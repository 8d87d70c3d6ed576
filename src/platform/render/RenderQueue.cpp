#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <tuple>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace grue {
namespace {

constexpr float kOpaqueAlpha = 0.999f;
constexpr float kInvisibleAlpha = 0.002f;

// Drawn by the shader variant that can discard, and from both sides.
bool IsDissolving(const Material& material) {
    return material.GetFloat(Material::kDissolveOffset) > 0.0f;
}

float MaxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

}  // namespace

glm::vec4 RenderQueue::DrawColour(const Material& material) {
    glm::vec4 colour = material.color();
    colour.a *= std::clamp(material.GetFloat(Material::kAlphaOffset), 0.0f, 1.0f);
    return colour;
}

bool RenderQueue::IsInvisible(const Material& material) {
    return DrawColour(material).a <= kInvisibleAlpha || material.GetFloat(Material::kDissolveOffset) >= 1.0f;
}

bool RenderQueue::SameBatch(const DrawItem& a, const DrawItem& b) {
    return a.mesh == b.mesh && a.subMesh.firstIndex == b.subMesh.firstIndex &&
           a.subMesh.indexCount == b.subMesh.indexCount && a.texture == b.texture &&
           a.mirrored == b.mirrored && a.dissolving == b.dissolving;
}

bool RenderQueue::IsTransparent(const Material& material) {
    return DrawColour(material).a < kOpaqueAlpha;
}

RenderQueue RenderQueue::Build(const std::vector<MeshRenderer*>& renderers, const View& view) {
    RenderQueue queue;
    Frustum frustum(view.viewProjection);
    // Where the view looks from: the camera's eye, or for a sun's parallel view the direction
    // toward the sun (w = 0); the near plane's direction taken back out of the projection covers both.
    glm::vec4 viewer = glm::inverse(view.viewProjection) * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f);
    for (const MeshRenderer* renderer : renderers) {
        const SceneObject* object = renderer->gameObject();
        if (!renderer->mesh || renderer->materials.empty() || !view.drawsLayer(object->layer)) continue;
        if (view.shadowCastersOnly && !renderer->castShadows) continue;
        const Mesh& mesh = *renderer->mesh;
        glm::mat4 model = object->localToWorldMatrix();
        glm::vec3 centre = glm::vec3(model * glm::vec4((mesh.boundsMin() + mesh.boundsMax()) * 0.5f, 1.0f));
        float scale = MaxScale(model);
        float radius = glm::length(mesh.boundsMax() - mesh.boundsMin()) * 0.5f * scale;
        if (!frustum.IntersectsSphere(centre, radius)) continue;

        bool mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
        bool wide = radius > kWideRadius;
        // A caster shape stands for the whole mesh, so its material is the first one.
        const Mesh& drawn = view.shadowCastersOnly && mesh.casterShape() ? *mesh.casterShape() : mesh;
        auto add = [&](const SubMesh& range, std::size_t materialIndex, float distance) {
            const Material& material =
                renderer->materials[std::min(materialIndex, renderer->materials.size() - 1)];
            if (IsInvisible(material)) return;
            DrawItem item{renderer,
                          &drawn,
                          range,
                          &material,
                          material.mainTexture().get(),
                          model,
                          distance,
                          mirrored,
                          IsDissolving(material),
                          wide};
            // A shadow is cast by the solid shape, whatever its opacity.
            if (!view.shadowCastersOnly && IsTransparent(material)) {
                queue.transparent.push_back(item);
            } else {
                queue.opaque.push_back(item);
            }
        };
        if (!drawn.pieces().empty()) {
            // A piece keeps its mesh's width for the drawing order: it is still part of a floor.
            for (const MeshPiece& piece : drawn.pieces()) {
                glm::vec3 at = glm::vec3(model * glm::vec4((piece.boundsMin + piece.boundsMax) * 0.5f, 1.0f));
                float reach = glm::length(piece.boundsMax - piece.boundsMin) * 0.5f * scale;
                if (frustum.IntersectsSphere(at, reach)) add(piece.range, 0, glm::length(at - view.eye));
            }
            continue;
        }
        float distance = glm::length(centre - view.eye);
        if (!drawn.facingRuns().empty()) {
            // Only the faces turned to the view; a dissolving model shows its inner faces through
            // its holes, except to the sun, whose map keeps the faces toward it whatever.
            bool bothSides = !view.shadowCastersOnly && IsDissolving(renderer->materials.front());
            SubMesh stretch =
                bothSides ? drawn.subMeshes().front() : drawn.FacingStretch(glm::inverse(model) * viewer);
            if (stretch.indexCount > 0) add(stretch, 0, distance);
            continue;
        }
        const auto& subMeshes = drawn.subMeshes();
        for (std::size_t i = 0; i < subMeshes.size(); ++i) add(subMeshes[i], i, distance);
    }
    queue.Sort();
    return queue;
}

void RenderQueue::Add(const DrawItem& item) {
    (IsTransparent(*item.material) ? transparent : opaque).push_back(item);
}

void RenderQueue::Sort() {
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.wide, a.dissolving, a.mesh, a.subMesh.firstIndex, a.subMesh.indexCount, a.texture,
                        a.mirrored, a.distance) < std::tie(b.wide, b.dissolving, b.mesh, b.subMesh.firstIndex,
                                                           b.subMesh.indexCount, b.texture, b.mirrored,
                                                           b.distance);
    });
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

}  // namespace grue
