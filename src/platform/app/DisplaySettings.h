#pragma once

#include <functional>

namespace grue {

// The render resolution the game asks for. The window keeps its size: the engine reports the new
// screen size to the game and the renderer, through its hook, draws at that size and scales the
// picture to the window. Full screen and 60 frames a second are what the window already gives.
class DisplaySettings {
public:
    using ResolutionHook = std::function<void(int width, int height)>;

    // The renderer's way in; an empty hook (headless, tests) leaves only the reported size. The
    // global reset clears it.
    static void SetResolutionHook(ResolutionHook hook);
    static void SetResolution(int width, int height);
};

}  // namespace grue
