#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/render/RenderPipeline.h"

namespace grue {

// Chooses the render settings by scene: the default for the play scene, the gacha's for the gacha
// scene, a third while a drawn Grue is presented. One instance survives scene loads; the copy a
// scene brings again removes itself without ever listening for loads.
class PipelineSwitcher : public Cloneable<PipelineSwitcher> {
public:
    static PipelineSwitcher* Instance;

    std::shared_ptr<RenderPipelineAsset> defaultPipelineAsset;
    std::shared_ptr<RenderPipelineAsset> gachaPipelineAsset;
    std::shared_ptr<RenderPipelineAsset> gachaGruePipelineAsset;

    void Start() override;
    void OnDestroy() override;

    void ChangeToGachaGruePipeline();
    void OnSceneLoaded(const std::string& sceneName);

private:
    int loadedListener_ = 0;
};

}  // namespace grue
