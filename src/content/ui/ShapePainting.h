#pragma once

#include <glm/glm.hpp>

#include "platform/render/Image.h"

namespace grue {

// Shapes for the interface's generated pictures. Coordinates are the picture's own pixels, origin
// at the top-left corner, y down, the way the picture is stored.

// Lays a colour over the pixel by a coverage of 0..1, in straight alpha as the interface blends.
void BlendOver(Image& image, int x, int y, const glm::vec4& colour, float coverage);
// An anti-aliased rectangle from min to max with corners rounded by radius pixels.
void FillRoundedRect(Image& image, glm::vec2 min, glm::vec2 max, float radius, const glm::vec4& colour);
inline void FillCircle(Image& image, glm::vec2 centre, float radius, const glm::vec4& colour) {
    FillRoundedRect(image, centre - radius, centre + radius, radius, colour);
}

}  // namespace grue
