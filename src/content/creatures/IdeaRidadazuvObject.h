#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The template of the Idea Ridadazuv pickup that safe rows may carry: a spinning coin in a
// trigger box, its sparkle and its chime.
std::shared_ptr<SceneObject> MakeIdeaRidadazuv();

}  // namespace grue
