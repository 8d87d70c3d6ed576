#pragma once

#include <optional>
#include <string>

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class Camera;

// Drives the real camera on its object from the virtual cameras. The live shot is the one a
// timeline names (by the virtual camera's object name) while it names one, else the active
// virtual camera of the highest priority (the first found on a tie). A change of live shot blends
// position, rotation and field of view from where the camera stands to the new shot over
// `blendSec`, easing in and out; the first shot is taken at once. It runs after Update, so shots
// follow targets moved this frame.
class CameraBrain : public Cloneable<CameraBrain> {
public:
    float blendSec = 1.0f;

    void SetOverride(const std::string& cameraName) { override_ = cameraName; }
    void ClearOverride() { override_.reset(); }
    // The virtual camera shown now (the blend's destination), or null.
    VirtualCamera* liveCamera() const { return live_.get(); }
    bool blending() const { return blendTime_ < blendSec; }

    void LateUpdate() override;
    // Moves the camera for `deltaTime` seconds of blending.
    void Evaluate(float deltaTime);

private:
    VirtualCamera* ChooseLive() const;
    void ApplyShot(const VirtualCamera::Shot& shot);
    VirtualCamera::Shot CameraShot() const;

    std::optional<std::string> override_;
    Ref<VirtualCamera> live_;
    VirtualCamera::Shot from_;
    float blendTime_ = 0.0f;
    bool hasShot_ = false;
};

}  // namespace grue
