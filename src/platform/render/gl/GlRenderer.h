#pragma once

#include <cstdint>
#include <vector>

#include <epoxy/gl.h>

#include "platform/render/LightSet.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlTextureCache.h"

namespace grue {

class Camera;
class MeshRenderer;

// The forward renderer of the window. Each frame every enabled camera, in order of depth, draws
// its layers into the picture at the game's resolution: the shadow map of the sun, the opaque
// objects in instanced batches, the see-through ones sorted far to near. The overlay passes (the
// interface) follow; the picture is then scaled onto the window.
// Needs a current GL 3.3 core or GLES 3.0 context for its whole life.
class GlRenderer final : public RenderSystem {
public:
    GlRenderer(Engine& engine, glm::ivec2 outputSize);
    ~GlRenderer() override;

    void Render() override;
    Image CaptureScreen() override;
    // The GL name of a texture, uploaded if need be (the interface draws pictures with it).
    GLuint TextureName(const std::shared_ptr<Texture>& texture);

private:
    struct LitUniforms {
        GLint viewProjection, shadowMatrix, mainTexture, shadowMap, shadowStrength, shadowTexel, cameraPosition,
            ambientSky, ambientGround, directionalCount, directionalDirection, directionalColour, pointCount,
            pointPosition, pointColour;
    };

    void DrawCamera(const Camera& camera, const std::vector<MeshRenderer*>& renderers);
    void UploadInstances(const std::vector<const std::vector<DrawItem>*>& lists);
    void DrawItems(const std::vector<DrawItem>& items, std::size_t firstInstance, bool lit);
    void SetLitUniforms(const glm::mat4& viewProjection, const glm::vec3& eye, const LightSet& lights,
                        const glm::mat4& shadowMatrix);
    void Present();

    GLuint instanceBuffer_ = 0;
    GlShader lit_;
    GlShader shadow_;
    LitUniforms litUniforms_{};
    GLint shadowViewProjection_ = -1;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlRenderTarget target_;
    GlShadowMap shadowMap_;
    std::vector<float> instanceData_;
    std::int64_t frame_ = 0;
};

}  // namespace grue
