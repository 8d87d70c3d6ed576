#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace grue {

// Makes a 3D object tappable: a finger that no widget takes, going down and coming up over a
// collider of this object or of its children (as the main camera sees them, without travelling
// far enough to drag), clicks it.
class TapTarget : public Cloneable<TapTarget> {
public:
    UIEvent<> onClick;

    // The tap target whose collider is first under the screen point (pixels), or null.
    static TapTarget* At(glm::vec2 screenPoint);
};

}  // namespace grue
