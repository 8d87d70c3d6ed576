#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/RenderPipeline.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/GlShader.h"

namespace grue {

// The full-screen passes between the cameras and the interface: the render pipeline's passes
// (before and after its own post-processing) and the colour grading of the scene's volume. Each
// pass reads a picture and draws into a temporary one of the same size; temporaries are kept
// from frame to frame, so a steady frame allocates nothing.
class GlPostChain final : public RenderPassContext {
public:
    explicit GlPostChain(GlslDialect dialect);
    ~GlPostChain() override;

    // Runs the passes and, when there is a profile, the grading over the cameras' picture.
    // Returns the finished picture: `camera` itself or one of the chain's own.
    const GlRenderTarget& Run(GlRenderTarget& camera, const std::vector<ScriptableRenderPass*>& passes,
                              const PostProcessProfile* grade);

    void GetTemporaryRT(const RenderTargetHandle& target) override;
    void ReleaseTemporaryRT(const RenderTargetHandle& target) override;
    void Blit(const RenderTargetHandle& source, const RenderTargetHandle& destination,
              const FullScreenMaterial* material) override;

private:
    struct Temporary {
        std::string name;
        std::unique_ptr<GlRenderTarget> target;
        bool taken = false;
    };

    void RunPasses(const std::vector<ScriptableRenderPass*>& passes, RenderPassEvent event);
    void Grade(const PostProcessProfile& profile);
    GlRenderTarget& Target(const RenderTargetHandle& handle);
    // Binds the destination and draws one full-screen triangle with the program in use.
    void DrawOver(GlRenderTarget& destination, const GlRenderTarget& source);
    const GlShader& ShaderFor(const std::string& name);

    GlslDialect dialect_;
    GLuint vertexArray_ = 0;
    GlRenderTarget* current_ = nullptr;  // what the camera target names this frame
    std::vector<Temporary> temporaries_;
    std::unique_ptr<GlShader> grade_[2];  // without and with glow
    std::vector<std::pair<std::string, std::unique_ptr<GlShader>>> materialShaders_;
    GlRenderTarget graded_{false};
    GlRenderTarget glowQuarter_{false};
    GlRenderTarget glowSixteenth_{false};
};

}  // namespace grue
