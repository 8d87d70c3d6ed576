#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The gacha screen over the stage: the Idea Ridadazuv and Grue Ridadazuv counters, the hint,
// the "NEW" picture, the duplicate's picture, the advertisement offer with its two button
// templates, a refused draw's reason and the odds panel behind its button. The object carries
// the screen's GachaSceneUIManager, wired to all of them.
std::shared_ptr<SceneObject> MakeGachaCanvas();

}  // namespace grue
