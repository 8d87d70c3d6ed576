#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>

#include "platform/app/KeyAxes.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace grue {

class Engine;
class RenderSystem;
class Window;

// Turns the window's events into what the game reads: the left mouse button is finger 0, each
// touch on a touch screen another finger, the arrow keys and W, A, S, D the raw axes, typed text
// and the editing keys what a text box reads (the debug panel's). Minimising
// pauses the game and restoring resumes it; focus changes are passed on; F11 toggles full screen.
class EventPump {
public:
    EventPump(Engine& engine, Window& window, RenderSystem& renderer)
        : engine_(engine), window_(window), renderer_(renderer) {}

    // Handles every waiting event. False once the player has closed the window.
    bool Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(int scancode, bool down, bool repeat);
    void HandleEditKey(int scancode, bool down);
    void ReleaseEverything();
    glm::vec2 MousePoint(int x, int y) const;
    glm::vec2 TouchPoint(float x, float y) const;
    int FingerFor(std::int64_t touchFinger);

    Engine& engine_;
    Window& window_;
    RenderSystem& renderer_;
    KeyAxes keys_;
    std::map<std::int64_t, int> touchFingers_;  // SDL's finger ids to the game's
    bool mouseDown_ = false;
    bool paused_ = false;
    bool closed_ = false;
};

}  // namespace grue
