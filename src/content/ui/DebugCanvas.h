#pragma once

#include <memory>

namespace grue {

class PlaySceneUIManager;
class SceneObject;

// The debug panel's canvas, hidden until the play screen shows it (a long press on the version
// number in a debug build).
std::shared_ptr<SceneObject> BuildDebugCanvas(PlaySceneUIManager& manager);

}  // namespace grue
