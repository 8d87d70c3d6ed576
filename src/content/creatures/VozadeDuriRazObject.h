#pragma once

#include <memory>
#include <string>

#include "content/visuals/VozadeDuriRazModel.h"

namespace grue {

class SceneObject;

// The Vuzuzu tank's template in a theme's paint: its hull's body (which runs the character over),
// its watch zone, animator, sounds, the flame bullet it fires and its authored tuning.
std::shared_ptr<SceneObject> MakeTank(std::string name, TankCamo camo);

}  // namespace grue
