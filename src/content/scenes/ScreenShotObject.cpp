#include "content/scenes/ScreenShotObject.h"

#include "platform/core/SceneObject.h"
#include "state/ScreenShot.h"

namespace grue {
namespace {

// The album keeps the last thirty deaths.
constexpr int kMaxScreenShots = 30;
// A quarter to three quarters of a second after the death: the character's dissolve is under way.
constexpr int kMinPrintDelayFrames = 15;
constexpr int kMaxPrintDelayFrames = 45;

}  // namespace

std::shared_ptr<SceneObject> MakeScreenShot() {
    auto object = SceneObject::Create("ScreenShot");
    auto* screenShot = object->AddComponent<ScreenShot>();
    screenShot->maxScreenShotNumber = kMaxScreenShots;
    screenShot->minPrintDelayFrame = kMinPrintDelayFrames;
    screenShot->maxPrintDelayFrame = kMaxPrintDelayFrames;
    return object;
}

}  // namespace grue
