#pragma once

#include <glm/glm.hpp>

namespace grue {

// The game reads touches in its screen's pixels with the origin at the bottom left and y up;
// SDL reports them from the top left with y down, in window units (mouse) or as fractions of
// the window (touch). Points map to pixel centres.
glm::vec2 WindowToScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 screenSize);
glm::vec2 TouchToScreen(glm::vec2 normalised, glm::ivec2 screenSize);

}  // namespace grue
