#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/Frustum.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace grue {

class MeshRenderer;

// One sub-mesh of one renderer (or one piece of a split mesh), ready to draw.
struct DrawItem {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;  // the renderer's, or in the shadow map its caster shape
    SubMesh subMesh;
    const Material* material = nullptr;
    const Texture* texture = nullptr;  // null: plain white
    glm::mat4 model{1.0f};
    float distance = 0.0f;    // eye to the centre of the bounds
    bool mirrored = false;    // a negative scale turns the triangles' winding round
    bool dissolving = false;  // drawn by the shader variant that can discard
    bool wide = false;        // bounds wider than kWideRadius: a floor, the ground past the strip
};

// Opaque items this wide (bounding radius, metres) draw after the rest: what stands on a floor
// covers part of it, and those pixels are then turned away by the depth test before shading.
inline constexpr float kWideRadius = 4.0f;

// What one view draws, in drawing order: opaque items grouped by mesh and texture (so one
// instanced draw covers a row of identical cubes) and near to far inside a group, so hidden
// pixels are rejected early, the wide ones last; then the see-through ones from far to near, so they blend
// correctly over what lies behind them. Items in the view's layers and frustum only.
class RenderQueue {
public:
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::vec3 eye{0.0f};
        std::function<bool(int layer)> drawsLayer;
        bool shadowCastersOnly = false;
    };

    static RenderQueue Build(const std::vector<MeshRenderer*>& renderers, const View& view);
    // Files an item made elsewhere (a particle) into its list; Sort() then restores the order.
    void Add(const DrawItem& item);
    void Sort();

    // A material that shows nothing (fully dissolved or faded) is not drawn at all.
    static bool IsInvisible(const Material& material);
    static bool IsTransparent(const Material& material);
    // The colour the lit shader gets: "_Color" with its alpha times "_AlphaOffset".
    static glm::vec4 DrawColour(const Material& material);
    // Neighbours in the list that one instanced draw can cover.
    static bool SameBatch(const DrawItem& a, const DrawItem& b);

    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
};

}  // namespace grue
