#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// The scene's light from everywhere: faces looking up get the sky colour, faces looking down the
// ground colour, the rest a blend. A scene without one gets a soft grey default.
class AmbientLight : public Cloneable<AmbientLight> {
public:
    glm::vec3 skyColor{0.55f, 0.6f, 0.7f};
    glm::vec3 groundColor{0.3f, 0.28f, 0.26f};
    float intensity = 1.0f;
};

}  // namespace grue
