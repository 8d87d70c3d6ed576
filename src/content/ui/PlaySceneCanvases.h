#pragma once

namespace grue {

class Scene;

// The play scene's screens (home, options, title) and the manager that shows each by the play
// status.
void AddPlaySceneCanvases(Scene& scene);

}  // namespace grue
