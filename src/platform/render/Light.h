#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// A light of the scene. A directional light shines along its object's forward (+z) axis, like
// the sun; a point light shines from its object's position and fades out at `range`.
class Light : public Cloneable<Light> {
public:
    enum class Type { Directional, Point };

    Type type = Type::Directional;
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    float range = 10.0f;
    // Directional lights only: the first enabled one that casts shadows gets the shadow map.
    bool shadows = false;
};

}  // namespace grue
