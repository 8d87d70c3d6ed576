#pragma once

#include <memory>

namespace grue {

class PlaySceneUIManager;
class SceneObject;

// The title over everything at start-up: the studio's emblem, then the game's logo, on the night
// sky. The emblem starts shown and the logo hidden; the title sequence fades them in turn.
std::shared_ptr<SceneObject> BuildTitleCanvas(PlaySceneUIManager& manager);

}  // namespace grue
