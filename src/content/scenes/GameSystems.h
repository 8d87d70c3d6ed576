#pragma once

namespace grue {

class Scene;

// The managers every scene carries: the surviving ones remove the copies that later scenes bring,
// and the status store reloads the save record in each scene.
void AddGameSystems(Scene& scene);
// The start scene's: all but the skin catalogue, whose 56 Grues are built while the play scene
// loads behind the loading screen rather than before its first picture.
void AddStartSystems(Scene& scene);

}  // namespace grue
