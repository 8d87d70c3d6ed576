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

// The full-screen passes between the cameras and the interface: the render pipeline's passes,
// in the order of their events. Each pass reads a picture and draws into a temporary one of the
// same size; temporaries are kept from frame to frame, so a steady frame allocates nothing. (The
// scene's own colour grading costs a software renderer a whole frame's fill as a pass of its
// own, so the lit shader applies it to each pixel it draws.)
class GlPostChain final : public RenderPassContext {
public:
    explicit GlPostChain(GlslDialect dialect);
    ~GlPostChain() override;

    // Runs the passes over the cameras' picture; returns what the camera target then names.
    GlRenderTarget& Run(GlRenderTarget& camera, const std::vector<ScriptableRenderPass*>& passes);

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

    GlRenderTarget& Target(const RenderTargetHandle& handle);
    // One full-screen triangle with the program in use, reading `source`, into what is bound.
    void DrawFrom(const GlRenderTarget& source);
    const GlShader& ShaderFor(const std::string& name);

    GlslDialect dialect_;
    GLuint vertexArray_ = 0;
    GlRenderTarget* current_ = nullptr;  // what the camera target names this frame
    std::vector<Temporary> temporaries_;
    std::vector<std::pair<std::string, std::unique_ptr<GlShader>>> materialShaders_;
};

}  // namespace grue
