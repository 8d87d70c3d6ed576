#pragma once

#include "platform/render/RenderSystem.h"

namespace grue {

// The renderer of headless runs: no GL, nothing drawn. Materials, cameras and the screen size
// behave as in the window; a capture is a black picture of the screen's size, and a requested
// one is there at the next poll.
class HeadlessRenderer final : public RenderSystem {
public:
    HeadlessRenderer(Engine& engine, glm::ivec2 screenSize) : RenderSystem(engine, screenSize) {}

    Image CaptureScreen() override;
    void RequestScreenCapture() override;
    std::optional<Image> TryTakeCapture() override;

private:
    std::optional<Image> requested_;
};

}  // namespace grue
