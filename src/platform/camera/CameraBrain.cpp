/*
 * Each LateUpdate picks one virtual camera and either copies its shot onto this object or mixes
 * towards it from a shot saved when the choice last changed. live_, from_ and blendTime_ carry a
 * blend from frame to frame. The target shot is read anew each time, so a moving target is
 * followed during the blend too.
 */
#include "platform/camera/CameraBrain.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/tween/Ease.h"

namespace grue {

VirtualCamera* CameraBrain::ChooseLive() const {
    std::vector<VirtualCamera*> cameras = Engine::Current().FindObjectsOfType<VirtualCamera>();
    // A name that matches no found camera falls through to the choice by priority.
    if (override_) {
        for (VirtualCamera* camera : cameras) {
            if (camera->gameObject()->name() == *override_) return camera;
        }
    }
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : cameras) {
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

VirtualCamera::Shot CameraBrain::CameraShot() const {
    VirtualCamera::Shot shot;
    shot.position = gameObject()->position();
    shot.rotation = gameObject()->rotation();
    if (const Camera* camera = GetComponent<Camera>()) shot.fieldOfView = camera->fieldOfView;
    return shot;
}

void CameraBrain::ApplyShot(const VirtualCamera::Shot& shot) {
    gameObject()->SetPosition(shot.position);
    gameObject()->SetRotation(shot.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

void CameraBrain::LateUpdate() {
    Evaluate(Engine::Current().clock().deltaTime());
}

void CameraBrain::Evaluate(float deltaTime) {
    VirtualCamera* chosen = ChooseLive();
    if (!chosen) return;
    if (chosen != live_.get()) {
        live_ = Ref<VirtualCamera>(chosen);
        // Saving the present pose lets a change in the middle of a blend start without a jump.
        from_ = CameraShot();
        blendTime_ = hasShot_ ? 0.0f : blendSec;
        hasShot_ = true;
    } else {
        blendTime_ = std::min(blendTime_ + deltaTime, blendSec);
    }
    VirtualCamera::Shot to = chosen->CurrentShot();
    // This also catches a blendSec of zero before the division below.
    if (blendTime_ >= blendSec) {
        ApplyShot(to);
        return;
    }
    float w = EaseValue(Ease::InOutCubic, blendTime_ / blendSec);
    VirtualCamera::Shot shot;
    shot.position = glm::mix(from_.position, to.position, w);
    shot.rotation = glm::slerp(from_.rotation, to.rotation, w);
    shot.fieldOfView = glm::mix(from_.fieldOfView, to.fieldOfView, w);
    ApplyShot(shot);
}

}  // namespace grue
