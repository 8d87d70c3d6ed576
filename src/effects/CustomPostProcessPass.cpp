/*
 * Draws the broken-glass effect over the frame when the brokenGlassWanted predicate says so and a
 * material is set. Setup must supply the targets before Execute, which draws into a temporary
 * texture and copies the result out.
 */
#include "effects/CustomPostProcessPass.h"

#include "platform/core/Globals.h"

namespace grue {

CustomPostProcessPass::CustomPostProcessPass(RenderPassEvent event,
                                             std::shared_ptr<const FullScreenMaterial> material)
    : m_Material(std::move(material)) {
    renderPassEvent = event;
}

namespace {
const GlobalReset resetHook([] { CustomPostProcessPass::brokenGlassWanted = nullptr; });
}  // namespace

bool CustomPostProcessPass::ShowsBrokenGlass() {
    // An unset predicate counts as no glass.
    return brokenGlassWanted && brokenGlassWanted();
}

void CustomPostProcessPass::Setup(const RenderTargetHandle& source, const RenderTargetHandle& destination) {
    m_PassSource = source;
    m_PassDestination = destination;
}

bool CustomPostProcessPass::DrawsThisFrame() const {
    return ShowsBrokenGlass() && m_Material;
}

void CustomPostProcessPass::Execute(RenderPassContext& context) {
    if (!DrawsThisFrame()) return;
    context.GetTemporaryRT(m_TemporaryColorTexture);
    // The material reads the source, so it draws into the temporary instead of onto its own input;
    // the second blit, without a material, carries the result on.
    context.Blit(m_PassSource, m_TemporaryColorTexture, m_Material.get());
    context.Blit(m_TemporaryColorTexture,
                 m_PassDestination.isCameraTarget() ? m_PassSource : m_PassDestination, nullptr);
}

void CustomPostProcessPass::FrameCleanup(RenderPassContext& context) {
    if (m_PassDestination.isCameraTarget()) context.ReleaseTemporaryRT(m_TemporaryColorTexture);
}

}  // namespace grue
