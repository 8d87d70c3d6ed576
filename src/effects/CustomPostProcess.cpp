/*
 * Builds one pass from the settings in Create, which must run before AddRenderPasses lends that
 * same pass to the renderer.
 */
#include "effects/CustomPostProcess.h"

namespace grue {

void CustomPostProcess::Create() {
    name = "Custom PostProcess";
    m_Pass = std::make_unique<CustomPostProcessPass>(m_Settings.m_Event, m_Settings.m_Material);
}

void CustomPostProcess::AddRenderPasses(std::vector<ScriptableRenderPass*>& passes) {
    m_Pass->Setup(RenderTargetHandle{}, RenderTargetHandle{});
    passes.push_back(m_Pass.get());
}

}  // namespace grue
