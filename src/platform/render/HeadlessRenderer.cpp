#include "platform/render/HeadlessRenderer.h"

namespace grue {

Image HeadlessRenderer::CaptureScreen() {
    glm::ivec2 size = screenSize();
    return Image(size.x, size.y);
}

}  // namespace grue
