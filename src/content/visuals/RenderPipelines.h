#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The scene-wide render settings object every game scene carries: the pipeline switcher with
// the play, gacha and gacha-Grue settings, the play settings drawing the broken glass.
std::shared_ptr<SceneObject> MakePipelineSwitcher();
// The play scene's post effect manager.
std::shared_ptr<SceneObject> MakePostEffectManager();

}  // namespace grue
