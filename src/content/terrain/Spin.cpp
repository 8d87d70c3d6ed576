/*
 * Scales each turn by frame time, so the rate holds at any frame rate.
 */
#include "content/terrain/Spin.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace grue {

void Spin::Update() {
    gameObject()->Rotate({0.0f, degreesPerSecond * Engine::Current().clock().deltaTime(), 0.0f});
}

}  // namespace grue
