#pragma once

#include <memory>

namespace grue {

class PlaySceneUIManager;
class SceneObject;

// The option screen over the home screen: volume, the effects, reminder and screenshot switches,
// the four languages, the three qualities, the home page, and the credits and licences panels.
// Closing it returns to the home screen. The manager gets the screen and its panels.
std::shared_ptr<SceneObject> BuildOptionsCanvas(PlaySceneUIManager& manager);

}  // namespace grue
