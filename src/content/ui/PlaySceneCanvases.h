#pragma once

namespace grue {

class Scene;

// The play scene's screens (home, the run's HUD and death menu, options, title) and the manager
// that drives them by the play status. It finds the scene's character, when there is one.
void AddPlaySceneCanvases(Scene& scene);

}  // namespace grue
