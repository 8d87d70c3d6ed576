#pragma once

#include <memory>

namespace grue {

class PlaySceneUIManager;
class SceneObject;

// What the play screen shows over the run: the distance at the top, the coin panel, and the
// death menu with its places for buttons and the hidden buttons it offers.
std::shared_ptr<SceneObject> BuildPlayHud(PlaySceneUIManager& manager);

}  // namespace grue
