/*
 * Drains the SDL event queue and turns it into game input, window changes and pause or focus
 * notices. Mouse and touches share one set of finger numbers: the mouse is finger 0 and touches
 * take numbers from 1 up. Keys feed two separate paths, the editing keys for text fields and the
 * axes for movement. What is held down is remembered between events, so that losing focus can
 * release it and late moves or releases are ignored.
 */
#include "platform/app/EventPump.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/app/ScreenPoints.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"

namespace grue {
namespace {

constexpr int kMouseFinger = 0;

// Read anew for each event, because the game can change its render resolution while running.
glm::ivec2 ScreenSize(const Engine& engine) {
    return {engine.screenWidth(), engine.screenHeight()};
}

}  // namespace

bool EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    // The answer comes after the queue is empty, so events waiting behind a quit are still
    // handled.
    return !closed_;
}

void EventPump::Handle(const SDL_Event& event) {
    Input& input = engine_.input();
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Both handlers see every key, as the left and right arrows move a text cursor and
            // also drive the horizontal axis.
            HandleEditKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
            HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN, event.key.repeat != 0);
            break;
        case SDL_TEXTINPUT:
            // Typed characters arrive here as finished UTF-8 text with layout and shift applied;
            // the key events supply only editing keys and axes.
            input.TypeText(event.text.text);
            break;
        // Touches also arrive as mouse events marked as such; they are taken from the touch events.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            input.FingerDown(kMouseFinger, MousePoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            // Motion without a held button is only hovering and must not reach the input as a
            // finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            input.FingerMove(kMouseFinger, MousePoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            input.FingerUp(kMouseFinger, MousePoint(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            input.FingerDown(FingerFor(event.tfinger.fingerId), TouchPoint(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            // The check has to come first: operator[] would insert an unknown finger with number
            // 0, which is the mouse's. Fingers forgotten on a focus loss end up here too, and
            // their moves are ignored until they touch again.
            if (touchFingers_.count(event.tfinger.fingerId)) {
                input.FingerMove(touchFingers_[event.tfinger.fingerId],
                                 TouchPoint(event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERUP:
            if (auto it = touchFingers_.find(event.tfinger.fingerId); it != touchFingers_.end()) {
                input.FingerUp(it->second, TouchPoint(event.tfinger.x, event.tfinger.y));
                // Frees the number for the next touch.
                touchFingers_.erase(it);
            }
            break;
        default:
            break;
    }
}

void EventPump::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Only the renderer's output follows the window; the screen size the game sees stays
            // as it was.
            renderer_.SetOutputSize(window_.drawableSize());
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!paused_) {
                paused_ = true;
                engine_.SendApplicationPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
            // SDL also reports a restore when a maximized window returns to normal size, so the
            // resume is sent only after a real pause.
            if (paused_) {
                paused_ = false;
                engine_.SendApplicationPause(false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_.SendApplicationFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys and buttons released while away never report it: let go of them now.
            ReleaseEverything();
            engine_.SendApplicationFocus(false);
            break;
        default:
            break;
    }
}

void EventPump::HandleKey(int scancode, bool down, bool repeat) {
    using Key = KeyAxes::Key;
    // Scancodes name positions on the keyboard, so W, A, S and D keep their places on other
    // layouts.
    switch (scancode) {
        case SDL_SCANCODE_UP:
            keys_.Set(Key::Up, down);
            break;
        case SDL_SCANCODE_DOWN:
            keys_.Set(Key::Down, down);
            break;
        case SDL_SCANCODE_LEFT:
            keys_.Set(Key::Left, down);
            break;
        case SDL_SCANCODE_RIGHT:
            keys_.Set(Key::Right, down);
            break;
        case SDL_SCANCODE_W:
            keys_.Set(Key::W, down);
            break;
        case SDL_SCANCODE_S:
            keys_.Set(Key::S, down);
            break;
        case SDL_SCANCODE_A:
            keys_.Set(Key::A, down);
            break;
        case SDL_SCANCODE_D:
            keys_.Set(Key::D, down);
            break;
        case SDL_SCANCODE_F11:
            // A held key keeps sending key-downs; without the repeat check the window would flip
            // back and forth.
            if (down && !repeat) window_.ToggleFullscreen();
            return;
        default:
            return;
    }
    // Reached only by the eight direction keys, the other cases having returned. Both axes are set
    // again from the held keys, so a repeated key-down changes nothing.
    engine_.input().SetAxis("Vertical", keys_.vertical());
    engine_.input().SetAxis("Horizontal", keys_.horizontal());
}

void EventPump::HandleEditKey(int scancode, bool down) {
    static constexpr std::pair<int, EditKey> kEditKeys[] = {
        {SDL_SCANCODE_BACKSPACE, EditKey::Backspace}, {SDL_SCANCODE_DELETE, EditKey::Delete},
        {SDL_SCANCODE_RETURN, EditKey::Enter},        {SDL_SCANCODE_KP_ENTER, EditKey::Enter},
        {SDL_SCANCODE_LEFT, EditKey::Left},           {SDL_SCANCODE_RIGHT, EditKey::Right},
        {SDL_SCANCODE_HOME, EditKey::Home},           {SDL_SCANCODE_END, EditKey::End},
        {SDL_SCANCODE_TAB, EditKey::Tab},
    };
    for (const auto& [code, key] : kEditKeys) {
        if (code != scancode) continue;
        // Repeats are let through on purpose of no filter here: a held Backspace calls KeyDown
        // again for each one.
        if (down) {
            engine_.input().KeyDown(key);
        } else {
            engine_.input().KeyUp(key);
        }
    }
}

void EventPump::ReleaseEverything() {
    Input& input = engine_.input();
    keys_.ReleaseAll();
    // HandleEditKey keeps no record of what is down, so every editing key is released, held or
    // not.
    for (int key = 0; key < static_cast<int>(EditKey::Count); ++key) input.KeyUp(static_cast<EditKey>(key));
    input.SetAxis("Vertical", 0.0f);
    input.SetAxis("Horizontal", 0.0f);
    // Fingers are cancelled rather than lifted, since the player did not let go at a known point.
    // With mouseDown_ cleared, a later button-up from the same press is ignored.
    if (mouseDown_) input.FingerCancel(kMouseFinger);
    mouseDown_ = false;
    for (const auto& [sdlFinger, finger] : touchFingers_) input.FingerCancel(finger);
    touchFingers_.clear();
}

glm::vec2 EventPump::MousePoint(int x, int y) const {
    // Mouse positions come in window coordinates, so the window's size is needed to scale them to
    // the screen size.
    return WindowToScreen(glm::vec2(x, y), window_.size(), ScreenSize(engine_));
}

glm::vec2 EventPump::TouchPoint(float x, float y) const {
    // SDL gives touch positions as fractions from 0 to 1 of the window, so the screen size alone
    // is enough.
    return TouchToScreen(glm::vec2(x, y), ScreenSize(engine_));
}

int EventPump::FingerFor(std::int64_t touchFinger) {
    // The smallest number not in use after the mouse's, so fingers keep small ids.
    auto taken = [this](int id) {
        return std::any_of(touchFingers_.begin(), touchFingers_.end(),
                           [id](const auto& f) { return f.second == id; });
    };
    // With 1, 2 and 3 down and 2 lifted, the next touch gets 2 again.
    int finger = kMouseFinger + 1;
    while (taken(finger)) ++finger;
    touchFingers_[touchFinger] = finger;
    return finger;
}

}  // namespace grue
