#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class SceneObject;

// The death menu's places for its buttons: one for a single button, two for a pair, three for
// a row of three, and a fourth under them.
class DeathPanel : public Cloneable<DeathPanel> {
public:
    Ref<SceneObject> oneButtonPosA;
    Ref<SceneObject> twoButtonPosA;
    Ref<SceneObject> twoButtonPosB;
    Ref<SceneObject> threeButtonPosA;
    Ref<SceneObject> threeButtonPosB;
    Ref<SceneObject> threeButtonPosC;
    Ref<SceneObject> fourButtonPosD;
};

}  // namespace grue
