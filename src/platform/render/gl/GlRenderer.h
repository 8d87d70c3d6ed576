#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/BlobShadows.h"
#include "platform/render/LightSet.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlLitPrograms.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlPictureCopy.h"
#include "platform/render/gl/GlPostChain.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/GlScreenReader.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlTextureCache.h"

namespace grue {

class Camera;
class MeshRenderer;

// The forward renderer of the window. Each frame every enabled camera, in order of depth, draws
// its layers into the picture at the game's resolution: the shadow map of the sun, the opaque
// objects in instanced batches, the see-through ones sorted far to near, every pixel graded by
// the scene's post-process volume. The full-screen passes of the render pipeline follow; the picture is then
// scaled onto the window, and the overlay passes (the interface) draw over it at the window's own pixels.
// A picture at the window's size that no full-screen pass needs is drawn into the window directly.
// Captures read the window's picture at the game's resolution. Needs a current GL 3.3 core or GLES 3.0
// context for its whole life.
class GlRenderer final : public RenderSystem {
public:
    GlRenderer(Engine& engine, glm::ivec2 outputSize);
    ~GlRenderer() override;

    void Render() override;
    Image CaptureScreen() override;
    void RequestScreenCapture() override;
    std::optional<Image> TryTakeCapture() override;
    // Whether the last frame's cameras drew straight into the window.
    bool drewIntoWindow() const { return direct_; }
    // The GL name of a texture, uploaded if need be (the interface draws pictures with it).
    GLuint TextureName(const std::shared_ptr<Texture>& texture);

private:
    struct ShadowProgram {
        GlShader shader;
        GLint viewProjection;
        explicit ShadowProgram(bool dissolve);
    };
    // What one camera pass draws with.
    struct PassState {
        glm::mat4 viewProjection;
        glm::vec3 eye;
        const LightSet* lights;
        glm::mat4 shadowMatrix;
        ShaderSources::LitFeatures lighting;
        float shadowTexel;  // one texel of the shadow map in its [0, 1] coordinates
    };

    void DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers);
    // Binds what the cameras draw into this frame: the window itself or the picture target.
    void BindPicture();
    // The camera's clear of the picture: colour and depth, or depth alone.
    void Clear(const Camera& camera);
    void DrawShadowMap(const std::vector<DrawItem>& casters, const glm::mat4& lightViewProjection, int size);
    // The lists' instances in order, then the blob shadows'.
    void UploadInstances(const std::vector<const std::vector<DrawItem>*>& lists,
                         const std::vector<BlobShadow>& blobs);
    void DrawBlobShadows(std::size_t count, std::size_t firstInstance, const glm::mat4& viewProjection);
    // Draws items in runs that one instanced call covers; `lit` null draws depth only.
    void DrawItems(const std::vector<DrawItem>& items, std::size_t firstInstance, const PassState* lit);
    void UseLitProgram(const DrawItem& item, const PassState& pass);
    // The render pipeline's passes of this frame; its features are made on first sight.
    std::vector<ScriptableRenderPass*> FramePasses();
    // The grading of the scene's post-process volume, when the pipeline allows post-processing.
    struct FrameGrade {
        glm::mat4 matrix;
        float vignette;
    };
    std::optional<FrameGrade> Grade();
    // The framebuffer captures read from, blank until the first frame is drawn.
    GLuint PictureToRead();

    bool windowHasDepth_ = false;
    bool direct_ = false;  // this frame's cameras draw straight into the window
    GLuint instanceBuffer_ = 0;
    GlLitPrograms litPrograms_;
    std::unique_ptr<ShadowProgram> shadowPrograms_[2];  // without and with dissolve
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlRenderTarget target_;
    GlRenderTarget captureTarget_;
    GlPictureCopy pictureCopy_;
    GlShadowMap shadowMap_;
    GlScreenReader screenReader_;
    GlPostChain postChain_;
    GlShader blobProgram_;
    std::shared_ptr<const Mesh> blobSquare_;
    std::vector<const ScriptableRendererFeature*> createdFeatures_;
    std::vector<float> instanceData_;
    std::int64_t frame_ = 0;
    std::int64_t pass_ = 0;
    ShaderSources::LitFeatures preparedLighting_{-1};
    bool drawn_ = false;               // a frame is on the window
    std::optional<FrameGrade> grade_;  // this frame's
};

}  // namespace grue
