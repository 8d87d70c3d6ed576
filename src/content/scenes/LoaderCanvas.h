#pragma once

#include <functional>
#include <memory>

#include "platform/core/Scene.h"

namespace grue {

class SceneObject;

// Above every screen of the game but the start-up loading screen.
inline constexpr int kLoaderSortOrder = 1100;

// The scene loader with its overlay: a full-screen picture that fades to black or shows the
// loading movie, a band with a loading tip, and the two overlay animations. Hidden until a load.
std::shared_ptr<SceneObject> MakeSceneLoader();
// Every scene carries the loader, so whichever comes first provides it; later copies go.
void AddSceneLoader(Scene& scene);

// The recipe of a scene that is one screen: the game systems, the loader, then the screen.
SceneRecipe ScreenSceneRecipe(std::function<void(Scene&)> addScreen);

}  // namespace grue
