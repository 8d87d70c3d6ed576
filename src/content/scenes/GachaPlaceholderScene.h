#pragma once

namespace grue {

class Scene;
class SceneManager;

// Registers "Gacha_Timeline" as it stands until the gacha arrives: a screen that gives a player
// without any Grue the first one, then returns to the home screen through the scene loader.
void RegisterGachaPlaceholderScene(SceneManager& scenes);

// For the play scene: a player who owns no Grue goes straight to the gacha.
void AddFirstLaunchGachaRoute(Scene& scene);

}  // namespace grue
