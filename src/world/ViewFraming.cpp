/*
 * Refits the camera's field of view at start and in each LateUpdate, and leaves it alone without a
 * camera or a screen height.
 */
#include "world/ViewFraming.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace grue {

float ViewFraming::FieldOfViewFor(float aspect) const {
    // With widthPerDistance 1 and aspect 0.5 the half tangent is 1, giving 90 degrees.
    float halfTangent = 0.5f * widthPerDistance / std::max(aspect, 1e-3f);
    return std::max(minFieldOfView, glm::degrees(2.0f * std::atan(halfTangent)));
}

void ViewFraming::Frame() {
    auto* camera = gameObject()->GetComponent<Camera>();
    Engine& engine = Engine::Current();
    if (!camera || engine.screenHeight() <= 0) return;
    camera->fieldOfView =
        FieldOfViewFor(static_cast<float>(engine.screenWidth()) / static_cast<float>(engine.screenHeight()));
}

}  // namespace grue
