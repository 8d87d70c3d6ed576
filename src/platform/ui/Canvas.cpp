/*
 * Derives one scale factor from the engine's screen size and uses it for both the canvas rectangle
 * and the canvas object's transform, so the two agree. Canvases join a shared list when enabled
 * and leave it when disabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"

namespace grue {
namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

const GlobalReset reset([] { Registry().clear(); });

}  // namespace

float Canvas::scaleFactor() const {
    Engine& engine = Engine::Current();
    glm::vec2 screen(engine.screenWidth(), engine.screenHeight());
    // Keeps the ratios below from dividing by zero.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    if (scaleMode == ScaleMode::Expand) {
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    }
    // Blending in log space keeps a width-up and a height-down screen symmetric.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    // With a width ratio of 2, a height ratio of 0.5 and a match of 0.5, the logs 1 and -1 blend
    // to 0, giving a scale of 1.
    return std::exp2(logWidth + (logHeight - logWidth) * std::clamp(matchWidthOrHeight, 0.0f, 1.0f));
}

Rect Canvas::rect() const {
    Engine& engine = Engine::Current();
    float scale = scaleFactor();
    return {0.0f, 0.0f, engine.screenWidth() / scale, engine.screenHeight() / scale};
}

void Canvas::ApplyTransform() {
    SceneObject* object = gameObject();
    float scale = scaleFactor();
    object->SetPosition(glm::vec3(0.0f));
    object->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Dividing by the parent's scale cancels it: a factor of 2 under a parent scaled by 4 stores
    // 0.5.
    glm::vec3 parentScale = object->parent() ? object->parent()->lossyScale() : glm::vec3(1.0f);
    object->localScale = glm::vec3(scale) / parentScale;
}

void Canvas::OnEnable() {
    Registry().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::Enabled() {
    return Registry();
}

}  // namespace grue
