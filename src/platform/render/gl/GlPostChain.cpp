/*
 * Runs the render pipeline's passes over the cameras' picture and carries out the copies and
 * shader draws they ask for. Run makes the given picture the camera target, then calls the passes
 * back with this object as their context. Target turns the handles they name into real render
 * targets, so a temporary must be taken with GetTemporaryRT before Blit can use it. Shaders are
 * built when a material first needs them and kept.
 */
#include "platform/render/gl/GlPostChain.h"

#include <algorithm>
#include <stdexcept>

#include "platform/render/gl/PostShaderSources.h"

namespace grue {
namespace {

void CopyPicture(const GlRenderTarget& from, GlRenderTarget& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer());
    // Equal sizes copy pixel for pixel; otherwise the blit filters linearly. The read and draw
    // bindings are left on two different framebuffers.
    glBlitFramebuffer(0, 0, from.size().x, from.size().y, 0, 0, to.size().x, to.size().y, GL_COLOR_BUFFER_BIT,
                      from.size() == to.size() ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

GlPostChain::GlPostChain(GlslDialect dialect) : dialect_(dialect) {
    glGenVertexArrays(1, &vertexArray_);
}

GlPostChain::~GlPostChain() {
    glDeleteVertexArrays(1, &vertexArray_);
}

// current_ is set once per run, so the picture returned is the one passed in, changed by the blits
// that named the camera target. With no passes no GL state is touched.
GlRenderTarget& GlPostChain::Run(GlRenderTarget& camera, const std::vector<ScriptableRenderPass*>& passes) {
    current_ = &camera;
    if (passes.empty()) return camera;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (RenderPassEvent event :
         {RenderPassEvent::BeforeRenderingPostProcessing, RenderPassEvent::AfterRenderingPostProcessing}) {
        for (ScriptableRenderPass* pass : passes) {
            if (pass->renderPassEvent == event) pass->Execute(*this);
        }
    }
    // Cleanup waits for both events, so a temporary taken in the first can still be read in the
    // second. Passes of other events are cleaned up too, though never executed.
    for (ScriptableRenderPass* pass : passes) pass->FrameCleanup(*this);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return *current_;
}

void GlPostChain::GetTemporaryRT(const RenderTargetHandle& target) {
    if (target.isCameraTarget()) throw std::logic_error("The camera target is not a temporary");
    auto it = std::find_if(temporaries_.begin(), temporaries_.end(),
                           [&](const Temporary& t) { return t.name == target.name; });
    if (it == temporaries_.end()) {
        temporaries_.push_back({target.name, std::make_unique<GlRenderTarget>(false)});
        it = temporaries_.end() - 1;
    }
    // The name may be known from an earlier frame; its storage is then reused at the same size,
    // old contents included. The target is left bound.
    it->taken = true;
    it->target->BindAtSize(current_->size());
}

void GlPostChain::ReleaseTemporaryRT(const RenderTargetHandle& target) {
    for (Temporary& t : temporaries_) {
        if (t.name == target.name) t.taken = false;
    }
}

GlRenderTarget& GlPostChain::Target(const RenderTargetHandle& handle) {
    if (handle.isCameraTarget()) return *current_;
    for (Temporary& t : temporaries_) {
        if (t.name == handle.name && t.taken) return *t.target;
    }
    // A temporary that was released counts as missing, even though its storage is still held.
    throw std::logic_error("No temporary render target named " + handle.name);
}

void GlPostChain::Blit(const RenderTargetHandle& source, const RenderTargetHandle& destination,
                       const FullScreenMaterial* material) {
    GlRenderTarget& from = Target(source);
    GlRenderTarget& to = Target(destination);
    if (!material) {
        CopyPicture(from, to);
        return;
    }
    const GlShader& shader = ShaderFor(material->shader);
    shader.Use();
    const Material& values = material->values;
    glm::vec4 centre = values.GetColor("_Center");
    glUniform2f(shader.Uniform("uCentre"), centre.x, centre.y);
    glUniform1f(shader.Uniform("uAspect"),
                static_cast<float>(from.size().x) / static_cast<float>(from.size().y));
    glm::vec4 crack = values.GetColor("_CrackColor");
    glUniform4f(shader.Uniform("uCrackColour"), crack.r, crack.g, crack.b, crack.a);
    glUniform1f(shader.Uniform("uDistortion"), values.GetFloat("_Distortion"));
    // The size is unchanged, so this only binds the destination and sets its viewport.
    to.BindAtSize(to.size());
    DrawFrom(from);
}

const GlShader& GlPostChain::ShaderFor(const std::string& name) {
    for (const auto& [known, shader] : materialShaders_) {
        if (known == name) return *shader;
    }
    if (name != FullScreenMaterial::kBrokenGlass)
        throw std::invalid_argument("No full-screen shader named " + name);
    auto shader = std::make_unique<GlShader>(PostShaderSources::FullScreenVertex(),
                                             PostShaderSources::BrokenGlassFragment(), dialect_);
    shader->Use();
    // The sampler's unit is kept in the program, so setting it once is enough; it must match the
    // GL_TEXTURE0 that DrawFrom binds to.
    glUniform1i(shader->Uniform("uSource"), 0);
    materialShaders_.emplace_back(name, std::move(shader));
    return *materialShaders_.back().second;
}

// Four vertices drawn as a strip make two triangles.
void GlPostChain::DrawFrom(const GlRenderTarget& source) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, source.colourTexture());
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace grue
