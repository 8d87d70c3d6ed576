/*
 * Turns each list of touches into press, drag, click and tap calls. A finger's record is made when
 * it goes down and fixes which widgets it talks to until it ends, wherever it moves. Starting a
 * drag rules out a click for that finger. Release sends whatever up and end-drag calls are still
 * owed, and serves normal ends, vanished fingers and reused finger ids alike. Pressed looks are
 * worked out last, from the fingers still held.
 */
#include "platform/ui/PointerDispatcher.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/UITree.h"

namespace grue {
namespace {

PointerEvent EventOf(const Touch& touch, glm::vec2 pressPosition) {
    return {touch.fingerId, touch.position, touch.deltaPosition, pressPosition};
}

float DragThreshold() {
    Engine& engine = Engine::Current();
    // Based on the shorter side, so turning the screen leaves the threshold unchanged.
    return PointerDispatcher::kDragThresholdFraction *
           static_cast<float>(std::min(engine.screenWidth(), engine.screenHeight()));
}

}  // namespace

void PointerDispatcher::Dispatch(const std::vector<Touch>& touches) {
    // A finger that vanished without ending (input cleared) is released without a click.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        bool present = std::any_of(touches.begin(), touches.end(),
                                   [&](const Touch& t) { return t.fingerId == it->first; });
        if (present) {
            ++it;
            continue;
        }
        // With no touch left to read, the press position stands in for the current one and the
        // movement is zero.
        Release(it->second, {it->first, it->second.pressPosition, {}, it->second.pressPosition});
        it = fingers_.erase(it);
    }
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
            continue;
        }
        auto it = fingers_.find(touch.fingerId);
        // A finger without a record, because its start was not seen here, is ignored.
        if (it == fingers_.end()) continue;
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            End(it->second, touch, touch.phase == TouchPhase::Canceled);
            fingers_.erase(touch.fingerId);
        } else {
            Move(it->second, touch);
        }
    }
    UpdatePressedLooks(touches);
}

void PointerDispatcher::Begin(const Touch& touch) {
    // An id that begins again while still recorded first gets its owed up and end-drag calls,
    // without a click.
    if (auto it = fingers_.find(touch.fingerId); it != fingers_.end()) {
        Release(it->second, EventOf(touch, it->second.pressPosition));
        fingers_.erase(it);
    }
    SceneObject* hit = UITree::Raycast(touch.position);
    Finger finger;
    finger.press = UITree::PressHandlerOf(hit);
    finger.drag = UITree::DragHandlerOf(hit);
    finger.pressPosition = touch.position;
    // Tap targets are considered only where no widget was hit.
    if (!hit) finger.tap = Ref<TapTarget>(TapTarget::At(touch.position));
    Finger& stored = fingers_[touch.fingerId] = finger;
    Selectable* press = stored.press.get();
    if (press && press->IsInteractable()) {
        // Marks that an up call is owed. A widget that is not interactable at this moment gets no
        // down, and so no up or click later either.
        stored.downSent = true;
        Guarded([&] { press->OnPointerDown(EventOf(touch, touch.position)); });
    }
}

void PointerDispatcher::Move(Finger& finger, const Touch& touch) {
    PointerEvent e = EventOf(touch, finger.pressPosition);
    Selectable* drag = finger.drag.get();
    if (!drag) return;
    if (!finger.dragging) {
        // Measured from the press position rather than from the last touch, so a slow movement
        // still adds up to a drag.
        float travelled = glm::length(touch.position - finger.pressPosition);
        bool started = drag->UsesDragThreshold() ? travelled >= DragThreshold() : travelled > 0.0f;
        if (!started || !drag->IsInteractable()) return;
        finger.dragging = true;
        finger.eligibleForClick = false;
        Guarded([&] { drag->OnBeginDrag(e); });
    }
    // The touch that starts a drag can send both OnBeginDrag and OnDrag; a finger held still sends
    // neither.
    if (touch.phase == TouchPhase::Moved) Guarded([&] { drag->OnDrag(e); });
}

void PointerDispatcher::End(Finger& finger, const Touch& touch, bool canceled) {
    // The last stretch of the finger's way still counts for a drag under way.
    if (finger.dragging && touch.deltaPosition != glm::vec2(0.0f)) {
        if (Selectable* drag = finger.drag.get()) {
            Guarded([&] { drag->OnDrag(EventOf(touch, finger.pressPosition)); });
        }
    }
    PointerEvent e = EventOf(touch, finger.pressPosition);
    if (TapTarget* tap = finger.tap.get(); tap && !canceled) {
        bool still = glm::length(touch.position - finger.pressPosition) < DragThreshold();
        // The finger must come up over the same target it went down on, as well as close to where
        // it started.
        if (still && TapTarget::At(touch.position) == tap) tap->onClick.Invoke();
    }
    // Worked out before Release, which clears downSent and would make this false every time.
    bool clicks = !canceled && finger.eligibleForClick && finger.downSent;
    Selectable* press = finger.press.get();
    Release(finger, e);
    // The up and end-drag handlers have just run and may have destroyed, disabled or covered the
    // widget, so it is checked again before the click.
    if (clicks && press && !press->destroyed() && press->IsInteractable() &&
        UITree::PressHandlerOf(UITree::Raycast(touch.position)) == press) {
        Guarded([&] { press->OnPointerClick(e); });
    }
}

void PointerDispatcher::Release(Finger& finger, const PointerEvent& e) {
    if (finger.downSent) {
        // Cleared before the call, so a further Release of the same finger sends no second up.
        finger.downSent = false;
        if (Selectable* press = finger.press.get()) Guarded([&] { press->OnPointerUp(e); });
    }
    if (finger.dragging) {
        finger.dragging = false;
        if (Selectable* drag = finger.drag.get()) Guarded([&] { drag->OnEndDrag(e); });
    }
}

void PointerDispatcher::UpdatePressedLooks(const std::vector<Touch>& touches) {
    // Old marks go first, so a widget whose finger has ended or slid away loses its pressed look.
    for (auto& ref : pressedLooks_) {
        if (Selectable* s = ref.get()) s->pressed_ = false;
    }
    pressedLooks_.clear();
    for (auto& [id, finger] : fingers_) {
        Selectable* press = finger.press.get();
        if (!press || !finger.downSent || !finger.eligibleForClick) continue;
        const int fingerId = id;
        auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.fingerId == fingerId; });
        // Sliding off the widget drops the look and sliding back restores it, as long as no drag
        // has begun.
        if (touch == touches.end() || UITree::PressHandlerOf(UITree::Raycast(touch->position)) != press)
            continue;
        press->pressed_ = true;
        pressedLooks_.emplace_back(press);
    }
}

}  // namespace grue
