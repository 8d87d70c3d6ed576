#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "scenes/SceneLoad.h"
#include "state/GameEnums.h"

namespace grue {

class SceneObject;

// The one scene loader of the game: every scene change after the start goes through its
// overlay. The first scene that carries it keeps it for the whole run; the copies that later
// scenes bring remove themselves.
class SceneLoadUtil : public Cloneable<SceneLoadUtil> {
public:
    static SceneLoadUtil* Instance;

    // The overlay, with its transparency group and its `SceneLoad`. It must lie under this
    // loader's object, so that it survives (and a copy is removed) together with the loader.
    Ref<SceneObject> LoadCanvas;

    // Both load through `Instance`; with no loader running they throw std::logic_error.
    // The next scene keeps the overlay's play status as it stands.
    static void LoadScene(const std::string& sceneName, SceneLoad::LoadType loadType);
    // The next scene starts with `playStatus`.
    static void LoadScene(const std::string& sceneName, SceneLoad::LoadType loadType, PlayStatus playStatus);

    void Awake() override;
    void OnDestroy() override;

    // The overlay's transition; null when the overlay lacks one.
    SceneLoad* sceneLoad() const;

private:
    static SceneLoadUtil& Running();
    void StartLoad(const std::string& sceneName, SceneLoad::LoadType loadType);
};

}  // namespace grue
