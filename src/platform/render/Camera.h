#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// A view of the scene from its object: looking along the object's forward (+z) axis, up along
// its +y. Cameras draw in order of `depth`; each draws only the layers in its `cullingMask`.
class Camera : public Cloneable<Camera> {
public:
    enum class ClearFlags { SolidColor, Depth };
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 40.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 6.333f;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 200.0f;
    glm::vec4 backgroundColor{0.45f, 0.75f, 0.95f, 1.0f};
    ClearFlags clearFlags = ClearFlags::SolidColor;
    int cullingMask = ~0;
    float depth = 0.0f;

    // The first enabled camera on an object tagged "MainCamera", or null.
    static Camera* main();
    bool isMain() const;
    // The main camera never draws the "Hidden" layer, whatever its mask says: models wait there
    // until the game reveals them.
    bool DrawsLayer(int layer) const;

    // World to GL eye space. The game's world is left-handed (+z forward); GL looks down -z in a
    // right-handed space, so the view mirrors z and the picture comes out the right way round.
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
};

}  // namespace grue
