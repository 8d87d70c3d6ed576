#include "platform/app/DisplaySettings.h"

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"

namespace grue {
namespace {

DisplaySettings::ResolutionHook& Hook() {
    static DisplaySettings::ResolutionHook hook;
    return hook;
}

// A hook points into a renderer that a test's engine owned.
const GlobalReset reset([] { Hook() = nullptr; });

}  // namespace

void DisplaySettings::SetResolutionHook(ResolutionHook hook) {
    Hook() = std::move(hook);
}

void DisplaySettings::SetResolution(int width, int height) {
    Engine::Current().SetScreenSize(width, height);
    if (Hook()) Hook()(width, height);
}

}  // namespace grue
