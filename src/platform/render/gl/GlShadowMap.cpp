/*
 * Owns a square depth texture and the framebuffer that draws into it. BeginDrawing makes both when
 * the size changes, then binds and clears them for the shadow pass; BindForSampling hands the
 * finished depth to the lit pass. BeginDrawing leaves its framebuffer and viewport set, so the
 * caller must set its own before drawing elsewhere.
 */
#include "platform/render/gl/GlShadowMap.h"

#include <stdexcept>

namespace grue {

GlShadowMap::~GlShadowMap() {
    Release();
}

void GlShadowMap::BeginDrawing(int size) {
    if (size != size_) {
        Release();
        size_ = size;
        glGenTextures(1, &depth_);
        glBindTexture(GL_TEXTURE_2D, depth_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                     GL_UNSIGNED_INT, nullptr);
        // With the compare mode below, linear filtering blends the results of the depth compares,
        // not the depths themselves.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Beside the map is lit: its border is the far depth, where the context has borders (the
        // lit shader tests the coordinates where it has not).
        GLint wrap = GL_CLAMP_TO_EDGE;
        if (epoxy_is_desktop_gl()) {
            wrap = GL_CLAMP_TO_BORDER;
            const float far[4] = {1.0f, 1.0f, 1.0f, 1.0f};
            glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // A lookup passes where its reference depth is at most the stored one: 0.4 against a
        // stored 0.6 gives 1, lit.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
        GLenum none = GL_NONE;
        // There is no colour attachment, so drawing and reading of colour are both switched off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("the shadow map cannot be made");
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    // The clear obeys the depth mask, so depth writes must be on when this is called.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::BindForSampling(GLenum unit) const {
    glActiveTexture(unit);
    glBindTexture(GL_TEXTURE_2D, depth_);
}

void GlShadowMap::Release() {
    if (framebuffer_ == 0) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
}

}  // namespace grue
