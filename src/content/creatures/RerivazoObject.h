#pragma once

#include <memory>
#include <string>

#include "content/terrain/ThemeLook.h"

namespace grue {

class SceneObject;

// The Rerivazo's template for a safe floor, dressed for its theme: the creature with its authored
// values, its watch zone, its blast zone, the blast's flash and smoke, and its sounds.
std::shared_ptr<SceneObject> MakeRerivazo(std::string name, MonsterStyle style);

}  // namespace grue
