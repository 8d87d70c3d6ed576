#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The death-picture taker with its settings. Every scene carries one; the first survives and the
// copies of later scenes remove themselves.
std::shared_ptr<SceneObject> MakeScreenShot();

}  // namespace grue
