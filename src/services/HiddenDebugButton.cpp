#include "services/HiddenDebugButton.h"

#include "platform/core/Engine.h"
#include "state/PlayerStatus.h"

namespace grue {

void HiddenDebugButton::PressStart() {
    if (!PlayerStatus::debugOn) return;
    mouseDown = true;
    pressStartTime = Engine::Current().clock().Now();
}

void HiddenDebugButton::Update() {
    // Wall-clock microseconds: a press of exactly openTime opens it.
    if (mouseDown && Engine::Current().clock().Now().SecondsSince(pressStartTime) >= openTime - 1e-6) {
        PlayerStatus::playStatus = PlayStatus::Debug;
    }
}

}  // namespace grue
