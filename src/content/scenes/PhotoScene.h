#pragma once

namespace grue {

class SceneManager;

// Registers "PhotoScene": the photo album of the death pictures, with its way back home.
void RegisterPhotoScene(SceneManager& scenes);

}  // namespace grue
