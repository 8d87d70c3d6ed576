#pragma once

#include <glm/glm.hpp>
#include <map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TapTarget.h"

namespace grue {

// Turns the frame's touch list into widget events: down on the widget under a new finger, drag
// once the finger travels, click when it comes up over the widget it went down on without having
// dragged, up when it leaves. Each finger is followed on its own. A finger that goes down where no
// widget catches touches reaches the 3D world instead: it taps the `TapTarget` under it when it
// comes up over the same one, still within the drag threshold.
class PointerDispatcher {
public:
    // A finger must travel this fraction of the screen's shorter side before a drag starts, so
    // that a trembling tap still clicks.
    static constexpr float kDragThresholdFraction = 0.01f;

    void Dispatch(const std::vector<Touch>& touches);

private:
    struct Finger {
        Ref<Selectable> press;
        Ref<Selectable> drag;
        Ref<TapTarget> tap;
        glm::vec2 pressPosition{0.0f};
        bool downSent = false;
        bool dragging = false;
        bool eligibleForClick = true;
    };

    void Begin(const Touch& touch);
    void Move(Finger& finger, const Touch& touch);
    void End(Finger& finger, const Touch& touch, bool canceled);
    void Release(Finger& finger, const PointerEvent& e);
    void UpdatePressedLooks(const std::vector<Touch>& touches);

    std::map<int, Finger> fingers_;
    std::vector<Ref<Selectable>> pressedLooks_;
};

}  // namespace grue
