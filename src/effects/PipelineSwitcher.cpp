/*
 * Keeps the global render pipeline asset matched to the scene. Start claims the single instance,
 * registers for scene loads and applies the default; from then on a load may swap the asset, and
 * OnDestroy takes the registration back.
 */
#include "effects/PipelineSwitcher.h"

#include "platform/core/Globals.h"
#include "platform/core/SurvivingInstance.h"
#include "scenes/SceneNames.h"

namespace grue {

PipelineSwitcher* PipelineSwitcher::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { PipelineSwitcher::Instance = nullptr; });
}  // namespace

void PipelineSwitcher::Start() {
    // Only the instance listens: a copy that destroyed itself must not be called on later loads.
    if (!ClaimSurvivingInstance(*this, Instance)) return;
    loadedListener_ = Engine::Current().scenes().AddLoadedListener(
        [this](const std::string& name) { OnSceneLoaded(name); });
    GraphicsSettings::renderPipelineAsset = defaultPipelineAsset;
}

void PipelineSwitcher::OnDestroy() {
    // 0 means nothing was registered, as in a copy that lost the claim.
    if (loadedListener_) Engine::Current().scenes().RemoveLoadedListener(loadedListener_);
    loadedListener_ = 0;
    ReleaseInstance(*this, Instance);
}

void PipelineSwitcher::ChangeToGachaGruePipeline() {
    GraphicsSettings::renderPipelineAsset = gachaGruePipelineAsset;
}

// Other scene names change nothing, so the asset set by ChangeToGachaGruePipeline stays until the
// play or gacha scene loads.
void PipelineSwitcher::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == kPlayScene) {
        GraphicsSettings::renderPipelineAsset = defaultPipelineAsset;
    } else if (sceneName == kGachaScene) {
        GraphicsSettings::renderPipelineAsset = gachaPipelineAsset;
    }
}

}  // namespace grue
