#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The play scene's terrain generator with its settings, and a "TerrainHolder" child for the
// rows. The scene points its `player` at the character; the theme comes from the skin.
std::shared_ptr<SceneObject> MakeTerrainGenerator();

}  // namespace grue
