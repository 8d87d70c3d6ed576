/*
 * Answers captures with a blank picture, made at the request and held until polled.
 */
#include "platform/render/HeadlessRenderer.h"

#include <utility>

namespace grue {

Image HeadlessRenderer::CaptureScreen() {
    glm::ivec2 size = screenSize();
    return Image(size.x, size.y);
}

void HeadlessRenderer::RequestScreenCapture() {
    requested_ = CaptureScreen();
}

std::optional<Image> HeadlessRenderer::TryTakeCapture() {
    // Empties the slot, so one request yields one picture.
    return std::exchange(requested_, std::nullopt);
}

}  // namespace grue
