#pragma once

namespace grue {

class SceneManager;

// Registers "SkinScene": the gallery of Grues on their floats, with the kind tabs, the carousels
// that choose the Grue to play with, and the way back home.
void RegisterSkinScene(SceneManager& scenes);

}  // namespace grue
