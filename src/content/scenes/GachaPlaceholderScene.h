#pragma once

namespace grue {

class SceneManager;

// Registers "Gacha_Timeline" as it stands until the gacha arrives: one button that gives a
// player without any Grue the first one, then the way back to the home screen through the scene
// loader.
void RegisterGachaPlaceholderScene(SceneManager& scenes);

}  // namespace grue
