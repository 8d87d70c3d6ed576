#pragma once

#include <memory>

#include "effects/CustomPostProcessPass.h"

namespace grue {

// The render pipeline's feature that adds the broken-glass pass to every frame, just before the
// renderer's own post-processing.
class CustomPostProcess : public ScriptableRendererFeature {
public:
    struct CustomPostProcessSettings {
        RenderPassEvent m_Event = RenderPassEvent::BeforeRenderingPostProcessing;
        std::shared_ptr<const FullScreenMaterial> m_Material;
    };

    CustomPostProcessSettings m_Settings;
    std::unique_ptr<CustomPostProcessPass> m_Pass;

    void Create() override;
    void AddRenderPasses(std::vector<ScriptableRenderPass*>& passes) override;
};

}  // namespace grue
