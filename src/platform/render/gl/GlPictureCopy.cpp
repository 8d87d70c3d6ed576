/*
 * Draws a render target's colour texture over the whole window. The shader, vertex array and two
 * samplers are made on the first call and reused after that, with program_ marking whether they
 * exist. Depth test, blending and culling are left off on return, so later drawing must enable
 * what it needs.
 */
#include "platform/render/gl/GlPictureCopy.h"

#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/PostShaderSources.h"

namespace grue {

GlPictureCopy::~GlPictureCopy() {
    if (!program_) return;
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteSamplers(2, samplers_);
}

void GlPictureCopy::ToWindow(const GlRenderTarget& picture, glm::ivec2 windowSize) {
    if (!program_) {
        program_ = std::make_unique<GlShader>(PostShaderSources::FullScreenVertex(),
                                              PostShaderSources::CopyFragment(), GlShader::CurrentDialect());
        program_->Use();
        glUniform1i(program_->Uniform("uSource"), 0);
        glGenVertexArrays(1, &vertexArray_);
        glGenSamplers(2, samplers_);
        for (int i = 0; i < 2; ++i) {
            // Sampler 0 copies texels unfiltered for equal sizes; sampler 1 blends neighbours when
            // the picture is stretched or shrunk.
            GLint filter = i == 0 ? GL_NEAREST : GL_LINEAR;
            glSamplerParameteri(samplers_[i], GL_TEXTURE_MIN_FILTER, filter);
            glSamplerParameteri(samplers_[i], GL_TEXTURE_MAG_FILTER, filter);
            glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glSamplerParameteri(samplers_[i], GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    program_->Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, picture.colourTexture());
    // Texel for pixel at the same size: the fast path copies whole rows then. The picture's own
    // filtering stays as the full-screen passes want it.
    glBindSampler(0, samplers_[picture.size() == windowSize ? 0 : 1]);
    // No vertex inputs are set up in this array, but a core profile context refuses to draw
    // without one bound.
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    // A bound sampler overrides the texture's own filtering, so leaving it would affect whatever
    // is drawn from unit 0 next.
    glBindSampler(0, 0);
    // The mask also governs depth clears, which would do nothing if it stayed off.
    glDepthMask(GL_TRUE);
}

}  // namespace grue
