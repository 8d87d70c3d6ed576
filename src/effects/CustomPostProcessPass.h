#pragma once

#include <functional>
#include <memory>

#include "platform/render/RenderPipeline.h"

namespace grue {

// Draws the RedavIvo's broken glass over the whole picture while its manager's showBrokenGlass
// is set: the picture goes through the glass material into a temporary and back.
class CustomPostProcessPass : public ScriptableRenderPass {
public:
    CustomPostProcessPass(RenderPassEvent event, std::shared_ptr<const FullScreenMaterial> material);

    // Whether the pass draws the broken glass in the frames from now on.
    static bool ShowsBrokenGlass();
    // Asks the RedavIvo's manager, which stands in a higher folder and fills this when it comes.
    static inline std::function<bool()> brokenGlassWanted;

    void Setup(const RenderTargetHandle& source, const RenderTargetHandle& destination);
    void Execute(RenderPassContext& context) override;
    bool DrawsThisFrame() const override;
    void FrameCleanup(RenderPassContext& context) override;

    RenderTargetHandle m_PassSource;
    RenderTargetHandle m_PassDestination;
    std::shared_ptr<const FullScreenMaterial> m_Material;
    RenderTargetHandle m_TemporaryColorTexture{"_TemporaryColorTexture"};
};

}  // namespace grue
