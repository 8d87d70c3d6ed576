/*
 * Turns anchors, pivot and offset into a local position and a rectangle around the pivot, and maps
 * rectangles to screen bounds. Each layout first reads the local position back, so that moves made
 * from outside survive it. Parents must be laid out before their children, whose area comes from
 * the parent's last rectangle.
 */
#include "platform/ui/UIRect.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace grue {

void UIRect::Awake() {
    if (SceneObject* parent = gameObject()->parent()) Layout(ChildAreaOf(*parent));
}

void UIRect::Layout(const Rect& parentRect) {
    glm::vec2 parentSize = parentRect.size();
    // With a parent 200 wide, anchors at 0 and 1 and a sizeDelta of -20, the width is 180.
    glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    glm::vec2 anchorPoint = parentRect.min() + glm::mix(anchorMin, anchorMax, pivot) * parentSize;

    glm::vec3& local = gameObject()->localPosition;
    // A position other than the last one written was set from outside and wins over
    // anchoredPosition.
    if (glm::vec2(local) != writtenPosition_) anchoredPosition = glm::vec2(local) - anchorPoint;
    glm::vec2 place = anchorPoint + anchoredPosition;
    local.x = place.x;
    local.y = place.y;
    writtenPosition_ = place;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect UIRect::screenRect() const {
    return ScreenBounds(gameObject()->localToWorldMatrix(), rect_);
}

Rect ChildAreaOf(const SceneObject& object) {
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->enabled()) return canvas->rect();
    if (auto* rect = object.GetComponent<UIRect>(); rect && rect->enabled()) return rect->rect();
    if (!object.parent()) return {};
    Rect area = ChildAreaOf(*object.parent());
    // Shifts the area into this object's space; its rotation and scale are not counted.
    area.x -= object.localPosition.x;
    area.y -= object.localPosition.y;
    return area;
}

Rect ScreenBounds(const glm::mat4& toScreen, const Rect& local) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 corner : {local.min(), glm::vec2(local.x, local.y + local.height), local.max(),
                             glm::vec2(local.x + local.width, local.y)}) {
        glm::vec2 p(toScreen * glm::vec4(corner, 0.0f, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace grue
