/*
 * Takes a static scene request to the overlay of the one loader that is running. StartLoad checks
 * the request, then hands it to the overlay's SceneLoad, whose coroutines do the rest over the
 * following frames. A missing loader, a missing overlay and an unknown scene name each throw
 * before anything on the overlay has changed.
 */
#include "scenes/SceneLoadUtil.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/ui/TransparencyGroup.h"

namespace grue {

SceneLoadUtil* SceneLoadUtil::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { SceneLoadUtil::Instance = nullptr; });

}  // namespace

void SceneLoadUtil::Awake() {
    ClaimSurvivingInstance(*this, Instance);
}

void SceneLoadUtil::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

SceneLoad* SceneLoadUtil::sceneLoad() const {
    // The component is looked up on each call, so no pointer to it is held that could outlast the
    // canvas.
    return LoadCanvas ? LoadCanvas->GetComponent<SceneLoad>() : nullptr;
}

SceneLoadUtil& SceneLoadUtil::Running() {
    if (!Instance) throw std::logic_error("No scene loader is running");
    return *Instance;
}

void SceneLoadUtil::LoadScene(const std::string& sceneName, SceneLoad::LoadType loadType) {
    Running().StartLoad(sceneName, loadType);
}

void SceneLoadUtil::LoadScene(const std::string& sceneName, SceneLoad::LoadType loadType,
                              PlayStatus playStatus) {
    SceneLoadUtil& loader = Running();
    loader.StartLoad(sceneName, loadType);
    // The transition reads it only once the screen is covered, so this is in time.
    loader.sceneLoad()->playStatus = playStatus;
}

void SceneLoadUtil::StartLoad(const std::string& sceneName, SceneLoad::LoadType loadType) {
    SceneLoad* load = sceneLoad();
    if (!load) throw std::logic_error("The scene loader has no overlay");
    // Refused before the screen is covered: a wrong name must not leave the game untouchable.
    if (!Engine::Current().scenes().Has(sceneName)) {
        throw std::invalid_argument("Scene '" + sceneName + "' couldn't be loaded");
    }
    if (auto* group = LoadCanvas->GetComponent<TransparencyGroup>()) group->alpha = 1.0f;
    // The type must be set first: TargetSceneName reads it at once to choose between the movie and
    // the plain fade.
    load->type = loadType;
    load->TargetSceneName(sceneName);
}

}  // namespace grue
