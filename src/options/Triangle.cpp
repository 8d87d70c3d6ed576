/*
 * Builds the mesh from the pixel-adjusted rectangle; the helper is cleared first, so indices 0, 1
 * and 2 mean lower left, lower right and upper left.
 */
#include "options/Triangle.h"

#include "platform/ui/Color32.h"

namespace grue {

void Triangle::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    Rect rect = GetPixelAdjustedRect();
    glm::u8vec4 color32 = ToColor32(color);
    vh.AddVert({rect.x, rect.y, 0.0f}, color32, {0.0f, 0.0f});
    vh.AddVert({rect.x + rect.width, rect.y, 0.0f}, color32, {0.0f, 0.0f});
    vh.AddVert({rect.x, rect.y + rect.height, 0.0f}, color32, {0.0f, 0.0f});
    vh.AddTriangle(0, 1, 2);
}

}  // namespace grue
