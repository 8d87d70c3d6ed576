#pragma once

namespace grue {

class Scene;

// The managers every scene carries: the surviving ones remove the copies that later scenes bring,
// and the status store reloads the save record in each scene.
void AddGameSystems(Scene& scene);

}  // namespace grue
