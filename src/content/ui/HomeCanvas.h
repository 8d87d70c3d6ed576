#pragma once

#include <memory>

namespace grue {

class PlaySceneUIManager;
class SceneObject;

// The home screen: the gacha and option buttons at the top, the hint that a touch starts the run,
// the Grue's message above it, and the buttons to the gallery, the album, the rankings and the
// achievements at the bottom. The manager gets the widgets it shows and hides.
std::shared_ptr<SceneObject> BuildHomeCanvas(PlaySceneUIManager& manager);

}  // namespace grue
