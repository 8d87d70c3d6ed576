/*
 * Collects input events as they arrive and turns them into one snapshot per frame. The event
 * methods write pending state; BeginFrame moves it into the frame's own fields, which hold until
 * its next call or a Clear. Presses are latched, so one that starts and ends between two frames
 * still shows up.
 */
#include "platform/input/Input.h"

namespace grue {

void Input::FingerDown(int fingerId, glm::vec2 position) {
    Finger& f = fingers_[fingerId];
    f = Finger{};
    f.position = position;
    f.framePosition = position;
    f.down = true;
    f.downThisFrame = true;
}

void Input::FingerMove(int fingerId, glm::vec2 position) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end() || !it->second.down) return;
    it->second.position = position;
    it->second.moved = true;
}

void Input::FingerUp(int fingerId, glm::vec2 position) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end() || !it->second.down) return;
    it->second.position = position;
    // The finger stays marked as down until BeginFrame has reported its end.
    it->second.up = true;
}

void Input::FingerCancel(int fingerId) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) it->second.canceled = true;
}

void Input::SetAxis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end()) it = axes_.emplace(std::string(name), Axis{}).first;
    it->second.value = value;
    // An axis set to 1 and back to 0 between frames still reads 1 for one frame, then 0.
    if (value != 0.0f) it->second.pressed = value;
}

void Input::TypeText(std::string_view utf8) {
    pendingText_ += utf8;
}

void Input::KeyDown(EditKey key) {
    Key& k = keys_[static_cast<int>(key)];
    k.held = true;
    k.pressed = true;
}

void Input::KeyUp(EditKey key) {
    keys_[static_cast<int>(key)].held = false;
}

float Input::GetAxisRaw(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.frame;
}

void Input::BeginFrame() {
    for (auto& [name, axis] : axes_) {
        axis.frame = axis.pressed != 0.0f ? axis.pressed : axis.value;
        axis.pressed = 0.0f;
    }
    typedText_ = std::move(pendingText_);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    pendingText_.clear();
    for (Key& k : keys_) {
        k.shownDown = k.held || k.pressed;
        k.pressed = false;
    }
    touches_.clear();
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        // Its Ended or Canceled was reported in the previous frame.
        if (!f.down) {
            it = fingers_.erase(it);
            continue;
        }
        Touch t;
        t.fingerId = it->first;
        t.position = f.position;
        t.deltaPosition = f.position - f.framePosition;
        // A finger that went down and up between two frames still shows its Began first.
        if (f.downThisFrame) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = glm::vec2(0.0f);
        } else if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (f.up) {
            t.phase = TouchPhase::Ended;
        } else if (f.moved && t.deltaPosition != glm::vec2(0.0f)) {
            // A finger that moved and came back to its old position within the frame counts as
            // stationary.
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        touches_.push_back(t);
        // A quick tap is Began in this frame and stays down, is Ended in the next and is erased in
        // the one after.
        if (!f.downThisFrame && (f.up || f.canceled)) f.down = false;
        f.downThisFrame = false;
        f.moved = false;
        f.framePosition = f.position;
        ++it;
    }
}

// Fingers still held get no Ended or Canceled, and their later moves are ignored until a new
// FingerDown.
void Input::Clear() {
    fingers_.clear();
    touches_.clear();
    axes_.clear();
    keys_ = {};
    pendingText_.clear();
    typedText_.clear();
}

}  // namespace grue
