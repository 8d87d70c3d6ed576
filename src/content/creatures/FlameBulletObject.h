#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The flame bullet the tanks fire: a glowing ball trailing flame, lobbed along its arc, with its
// blast zone, its explosion and its sounds.
std::shared_ptr<SceneObject> MakeFlameBullet();

}  // namespace grue
