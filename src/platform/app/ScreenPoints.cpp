#include "platform/app/ScreenPoints.h"

namespace grue {

glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 screenSize) {
    // A window reported as zero-sized counts as one unit, so the divisions below stay finite.
    glm::vec2 window = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    glm::vec2 centre = windowPoint + 0.5f;
    // With a window 100 units high and a screen 200 pixels high, y 0 gives (1 - 0.005) * 200 =
    // 199.
    return {centre.x / window.x * screenSize.x, (1.0f - centre.y / window.y) * screenSize.y};
}

glm::vec2 TouchToScreen(glm::vec2 normalised, glm::ivec2 screenSize) {
    return {normalised.x * screenSize.x, (1.0f - normalised.y) * screenSize.y};
}

}  // namespace grue
