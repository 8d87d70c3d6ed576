#pragma once

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace grue {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// The keys that edit typed text (the debug panel's input), apart from the game's axes.
enum class EditKey { Backspace, Delete, Enter, Left, Right, Home, End, Tab, Count };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // pixels, origin bottom-left, y up
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The platform's touch list and raw keyboard axes, as the game reads them each frame.
// Sources (the window's events, a headless script) report what happened since the last frame;
// `BeginFrame` turns that into this frame's phases.
class Input {
public:
    // --- reported by a source between frames ---
    void FingerDown(int fingerId, glm::vec2 position);
    void FingerMove(int fingerId, glm::vec2 position);
    void FingerUp(int fingerId, glm::vec2 position);
    void FingerCancel(int fingerId);
    void SetAxis(std::string_view name, float value);
    // Text typed since the last frame (UTF-8), and the editing keys going down and up.
    void TypeText(std::string_view utf8);
    void KeyDown(EditKey key);
    void KeyUp(EditKey key);

    // --- read by the game ---
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    // "Vertical" or "Horizontal": -1, 0 or 1; 0 for an unknown name. A key pressed and let go
    // between two frames still reads as pressed for the frame after it.
    float GetAxisRaw(std::string_view name) const;
    // This frame's typed text.
    const std::string& typedText() const { return typedText_; }
    // Held this frame; a key that went down and up between two frames shows down for one frame.
    bool IsKeyDown(EditKey key) const { return keys_[static_cast<int>(key)].shownDown; }

    // Frame start: ended fingers leave the list, reported events become phases, and the axes
    // take their values for the frame.
    void BeginFrame();
    void Clear();

private:
    struct Finger {
        glm::vec2 position{0.0f};
        glm::vec2 framePosition{0.0f};  // where it was at the last frame start
        bool down = false;
        bool downThisFrame = false;
        bool moved = false;
        bool up = false;
        bool canceled = false;
    };
    std::map<int, Finger> fingers_;
    std::vector<Touch> touches_;
    struct Axis {
        float value = 0.0f;    // as last reported
        float pressed = 0.0f;  // the last non-zero value reported since the frame started
        float frame = 0.0f;    // what the game reads this frame
    };
    std::map<std::string, Axis, std::less<>> axes_;
    struct Key {
        bool held = false;
        bool pressed = false;  // since the last frame
        bool shownDown = false;
    };
    std::array<Key, static_cast<int>(EditKey::Count)> keys_{};
    std::string pendingText_;
    std::string typedText_;
};

}  // namespace grue
