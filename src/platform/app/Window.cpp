/*
 * Opens an SDL window with its OpenGL context and keeps both until destruction. The constructor
 * does the work that can fail and throws with SDL's message, so the other methods can rely on a
 * window and a context being there. Drawable size and window size are asked from SDL on each call,
 * so they follow resizing.
 */
#include "platform/app/Window.h"

#include <SDL2/SDL.h>

#include <stdexcept>

namespace grue {
namespace {

[[noreturn]] void Fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size, WindowDepth depth) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before the loop.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Without a depth buffer the game draws into its own picture target and copies it over.
    for (int depthBits : {depth == WindowDepth::Kept ? 24 : 0, 0}) {
        // Kept tries 24 bits and then 0; None asks for 0 both times.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) continue;
        context_ = SDL_GL_CreateContext(window_);
        if (context_) break;
        // The depth size belongs to the window's pixel format, so the next try needs a new window.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (!window_) {
        // The destructor does not run when a constructor throws, so the video subsystem is given
        // back here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail("the window cannot be opened with OpenGL 3.3");
    }
    // Applies to the current context, which SDL_GL_CreateContext has just made this one.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::TurnOffVsync() {
    SDL_GL_SetSwapInterval(0);
    vsync_ = false;
}

void Window::ToggleFullscreen() {
    // The desktop flag includes the plain fullscreen bit, so either fullscreen mode counts as
    // full.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace grue
