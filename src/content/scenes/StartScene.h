#pragma once

#include <memory>

namespace grue {

class Scene;
class SceneManager;

// The first scene of the application: the loading screen of the start sequence.
inline constexpr const char* kStartScene = "StartScene";
// Above everything, the scene loader's overlay included: it is the first thing the player sees.
inline constexpr int kStartScreenSortOrder = 1200;

// Registers the start scene.
void RegisterStartScene(SceneManager& scenes);

// The login bonus check that the start sequence waits for, on an object of its own. The play
// scene carries it, so each load of the play scene checks again until a check succeeds.
void AddLoginBonusCheck(Scene& scene);

}  // namespace grue
