/*
 * Supplies the rectangle a graphic fills and the quad that covers a rectangle.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"

namespace grue {

Rect Graphic::GetPixelAdjustedRect() const {
    const SceneObject& object = *gameObject();
    if (auto* rect = object.GetComponent<UIRect>()) return rect->rect();
    return ChildAreaOf(object);
}

void Graphic::AddQuad(VertexHelper& vh, const Rect& rect, glm::u8vec4 color, const Rect& uvRect) {
    // Indices count from here, so the quad can be appended to a helper that already holds
    // vertices.
    int first = vh.currentVertCount();
    // Corners go lower-left, upper-left, upper-right, lower-right; the two triangles share the
    // diagonal from the first to the third.
    vh.AddVert({rect.x, rect.y, 0.0f}, color, uvRect.min());
    vh.AddVert({rect.x, rect.y + rect.height, 0.0f}, color, {uvRect.x, uvRect.y + uvRect.height});
    vh.AddVert({rect.x + rect.width, rect.y + rect.height, 0.0f}, color, uvRect.max());
    vh.AddVert({rect.x + rect.width, rect.y, 0.0f}, color, {uvRect.x + uvRect.width, uvRect.y});
    vh.AddTriangle(first, first + 1, first + 2);
    vh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace grue
