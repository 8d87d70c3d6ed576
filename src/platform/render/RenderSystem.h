#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Image.h"
#include "platform/render/RenderQueue.h"

namespace grue {

// Something drawn over the finished 3D picture each frame (the game's interface). It is laid out
// on the game's screen (whose size the quality level scales) but drawn at the window's own
// pixels, so text stays sharp at every quality.
class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    // Called with the window as the target: `screenSize` is the layout's size, `pixelSize` the
    // target's.
    virtual void DrawOverlay(glm::ivec2 screenSize, glm::ivec2 pixelSize) = 0;
};

// Something that hands each camera pass draw items of its own making each frame, many small
// copies of one mesh (particles), which the batch path then draws instanced.
class InstanceSource {
public:
    virtual ~InstanceSource() = default;
    virtual void AppendDrawItems(const RenderQueue::View& view, RenderQueue& queue) = 0;
};

// The renderer the frame loop calls after LateUpdate and the deferred destroys, so end-of-frame
// routines (screen captures) see the frame just drawn. It owns the game's screen size: the
// window's pixels times the render scale of the quality level.
class RenderSystem : public EngineSystem {
public:
    RenderSystem(Engine& engine, glm::ivec2 outputSize);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The running renderer, or null (plain engine tests have none).
    static RenderSystem* Current();

    // The quality level's fraction of the window's pixels; the game's screen size follows.
    void SetRenderScale(float scale);
    float renderScale() const { return renderScale_; }
    // An exact render resolution (the options ask in pixels, through DisplaySettings). It is
    // kept as a fraction of the window, so a resized window keeps the quality level.
    void SetScreenResolution(glm::ivec2 size);
    // The window's drawable size (headless: the configured screen).
    void SetOutputSize(glm::ivec2 size);
    glm::ivec2 outputSize() const { return outputSize_; }
    glm::ivec2 screenSize() const { return screenSize_; }
    // Each side times the scale, truncated, at least one pixel.
    static glm::ivec2 ScaledSize(glm::ivec2 size, float scale);

    // The picture of the last Render(), at the game's screen size. Waits for the frame's
    // drawing and reads it at once: for tools, where a long frame does not show.
    virtual Image CaptureScreen() = 0;
    // Starts reading the picture of the last Render() without holding up the frame; a read
    // still pending is dropped.
    virtual void RequestScreenCapture() = 0;
    // The requested picture, as CaptureScreen gives it, once it has arrived (on the GL a frame
    // or more after the request); nothing before that or without a request. An empty picture
    // when the read failed.
    virtual std::optional<Image> TryTakeCapture() = 0;

    void AddOverlayPass(OverlayPass* pass);
    void RemoveOverlayPass(OverlayPass* pass);
    // A headless renderer keeps its sources and draws none of them.
    void AddInstanceSource(InstanceSource* source);
    void RemoveInstanceSource(InstanceSource* source);

protected:
    Engine& engine() { return engine_; }
    const std::vector<OverlayPass*>& overlayPasses() const { return overlayPasses_; }
    // Adds every source's items to a camera's queue, in drawing order again.
    void AppendInstanceSources(const RenderQueue::View& view, RenderQueue& queue);

private:
    void ApplyScreenSize(glm::ivec2 size);

    Engine& engine_;
    glm::ivec2 outputSize_;
    float renderScale_ = 1.0f;
    glm::ivec2 screenSize_;
    std::vector<OverlayPass*> overlayPasses_;
    std::vector<InstanceSource*> instanceSources_;
};

}  // namespace grue
