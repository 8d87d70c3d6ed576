#pragma once

#include "platform/core/Component.h"

namespace grue {

// Keeps the follow camera (on the same object) as wide across the strip as play needs on every
// screen shape: on tall screens the field of view opens up until the view spans `widthPerDistance`
// across per unit of distance, and on wide screens it closes down to `minFieldOfView`, so a
// landscape window shows the Grue larger instead of the strip's far surroundings.
class ViewFraming : public Cloneable<ViewFraming> {
public:
    float widthPerDistance = 0.0f;  // the view's width across per unit of distance from the camera
    float minFieldOfView = 0.0f;    // vertical, degrees

    // Vertical field of view, in degrees, for a screen of this width / height.
    float FieldOfViewFor(float aspect) const;

    void Start() override { Frame(); }
    // Before the frame is drawn, after any resize or rotation of the screen.
    void LateUpdate() override { Frame(); }

private:
    void Frame();
};

}  // namespace grue
