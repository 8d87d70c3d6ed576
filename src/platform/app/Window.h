#pragma once

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace grue {

// Whether the window's picture keeps a depth buffer. The 3D picture needs one to draw straight
// into the window at full scale; at a lower scale it is copied onto the window, which the
// software rasteriser does in about half the time into a window without one.
enum class WindowDepth { Kept, None };

// The game's window with its GL context: portrait by default, resizable, OpenGL 3.3 core with
// vertical sync where the display has it.
class Window {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;

    // Throws std::runtime_error with SDL's reason when there is no display or no GL. A display
    // that cannot give the depth buffer still opens the window, without one.
    explicit Window(const std::string& title, glm::ivec2 size = {kDefaultWidth, kDefaultHeight},
                    WindowDepth depth = WindowDepth::Kept);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Pixels of the GL picture (larger than the window's size on high-density screens).
    glm::ivec2 drawableSize() const;
    // The window's size in the units of mouse events.
    glm::ivec2 size() const;
    // False when the display gives no vertical sync: the frame loop then limits itself.
    bool vsync() const { return vsync_; }
    // Swaps at once instead of waiting for the display (measuring the frame's own cost).
    void TurnOffVsync();
    void ToggleFullscreen();
    void Swap();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace grue
