#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The glitch screen's object: a canvas above every other with one full-screen raw picture, the
// GIF player that animates it and the `GifUtil` that shows and hides it. Hidden until played;
// touches pass through it.
std::shared_ptr<SceneObject> MakeGlitchOverlay();

}  // namespace grue
