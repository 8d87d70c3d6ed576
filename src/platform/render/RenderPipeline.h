#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/BlobShadows.h"
#include "platform/render/PostProcessing.h"

namespace grue {

// A picture a render pass reads or writes: the camera's colour target or a temporary one by name.
struct RenderTargetHandle {
    static constexpr const char* kCameraTarget = "_CameraColorTexture";
    std::string name = kCameraTarget;

    bool isCameraTarget() const { return name == kCameraTarget; }
    friend bool operator==(const RenderTargetHandle&, const RenderTargetHandle&) = default;
};

// What a render pass can do to the frame's pictures. Temporary targets have the camera target's
// size and no depth, and are filtered bilinearly.
class RenderPassContext {
public:
    virtual ~RenderPassContext() = default;
    virtual void GetTemporaryRT(const RenderTargetHandle& target) = 0;
    virtual void ReleaseTemporaryRT(const RenderTargetHandle& target) = 0;
    // Copies `source` into `destination`, through the material's shader when there is one.
    virtual void Blit(const RenderTargetHandle& source, const RenderTargetHandle& destination,
                      const FullScreenMaterial* material) = 0;
};

// When in the frame a pass runs: after the cameras, around the renderer's own post-processing.
enum class RenderPassEvent { BeforeRenderingPostProcessing, AfterRenderingPostProcessing };

// A full-screen pass that a renderer feature adds to the frame.
class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;
    RenderPassEvent renderPassEvent = RenderPassEvent::BeforeRenderingPostProcessing;

    virtual void Execute(RenderPassContext& context) = 0;
    // Whether Execute would draw anything now; a frame whose passes all say no needs no picture
    // of its own to work on.
    virtual bool DrawsThisFrame() const { return true; }
    // After the frame's passes, to give back what Execute took.
    virtual void FrameCleanup(RenderPassContext& context) {}
};

// Something a render pipeline adds to each frame: once made, it enqueues its passes each frame.
class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;
    std::string name;

    virtual void Create() = 0;
    virtual void AddRenderPasses(std::vector<ScriptableRenderPass*>& passes) = 0;
};

// The render settings a scene draws with.
struct RenderPipelineAsset {
    std::string name;
    bool shadows = true;
    int shadowMapSize = 512;  // texels a side at full render scale
    // Below this render scale the shadow map gives way to soft blobs under the casters, which
    // cost a quad each instead of a depth pass and a lookup a pixel; 0: never.
    float blobShadowsBelowScale = 0.0f;
    BlobShadows::Settings blobShadows;
    bool postProcessing = true;
    std::vector<std::shared_ptr<ScriptableRendererFeature>> rendererFeatures;
};

// The active render pipeline settings, read by the renderer each frame; none draws with the
// defaults and no features. The headless renderer reads none of it.
class GraphicsSettings {
public:
    static std::shared_ptr<RenderPipelineAsset> renderPipelineAsset;
};

}  // namespace grue
