#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace grue {

// One finger's touch as the widgets hear it, in screen pixels.
struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the previous frame
    glm::vec2 pressPosition{0.0f};
};

// A widget that takes touches (button, slider, carousel). The touch goes to the topmost widget
// under the finger: the press to the nearest taker at or above it, a drag to the nearest one that
// drags. Its rectangle is where it can be touched.
class Selectable : public Component {
public:
    Selectable() = default;
    // A copy is not pressed, whatever the original was.
    Selectable(const Selectable& other) : Component(other), interactable(other.interactable) {}

    bool interactable = true;

    // Its own switch and every transparency group above it agree.
    bool IsInteractable() const;
    // A finger that went down on it is still down and over it.
    bool isPressed() const { return pressed_; }

    virtual bool HandlesDrag() const { return false; }
    // Off: a drag starts with the first move instead of after a short distance.
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    // Down and up on it, without a drag in between.
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

private:
    friend class PointerDispatcher;
    bool pressed_ = false;
};

}  // namespace grue
