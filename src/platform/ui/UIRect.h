#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace grue {

// Where a widget sits in its parent's rectangle, in canvas units. Anchors are fractions of the
// parent's rectangle; with both anchors at one point the widget keeps its size, with anchors apart
// it stretches with the parent. The layout writes the pivot's place into the object's local
// position; moving the object through its transform (a tween, SetPosition, a placed copy) moves
// the anchored position with it, so either way of moving a widget works.
class UIRect : public Cloneable<UIRect> {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    // The point of the widget that its position names, in fractions of its own size.
    glm::vec2 pivot{0.5f};
    // The pivot's offset from the anchors' reference point.
    glm::vec2 anchoredPosition{0.0f};
    // The size beyond the anchors' span: with both anchors at one point, the plain size.
    glm::vec2 sizeDelta{100.0f};
    // Children are drawn and touched only inside this rectangle (a scrolling viewport).
    bool clipChildren = false;

    // Lays itself out at once, so a new widget's position is right before the first frame.
    void Awake() override;

    // Places the widget in its parent's rectangle (given in the parent's own space).
    void Layout(const Rect& parentRect);
    // Its rectangle as of the last layout, around the pivot, in canvas units.
    const Rect& rect() const { return rect_; }
    // Its bounds on the screen in pixels (origin bottom-left, y up), as of the last layout.
    Rect screenRect() const;

private:
    Rect rect_;
    glm::vec2 writtenPosition_{0.0f};  // what the layout last put in the local position
};

// The rectangle a child of this object lays out in, in the object's own space: a canvas gives
// the screen, a widget its rectangle, and a plain object passes on its parent's.
Rect ChildAreaOf(const SceneObject& object);
// The bounds on the screen of a rectangle in the object's own space.
Rect ScreenBounds(const glm::mat4& toScreen, const Rect& local);

}  // namespace grue
