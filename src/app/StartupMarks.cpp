#include "app/StartupMarks.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// Set while the program loads, before main runs.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

std::string MillisecondsSinceStart() {
    auto elapsed = std::chrono::steady_clock::now() - kProgramStart;
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

}  // namespace

void StartupMarks::AfterFrame(Engine& engine) {
    if (!firstFrameLogged_) {
        firstFrameLogged_ = true;
        Log::Message("First frame drawn " + MillisecondsSinceStart() + " ms after start");
    }
    // Once both are told, the frames have nothing more to check.
    if (homeLogged_) return;
    if (engine.scenes().activeSceneName() == kPlayScene && PlayerStatus::playStatus == PlayStatus::Home &&
        PlayerStatus::playable) {
        homeLogged_ = true;
        Log::Message("Home screen playable " + MillisecondsSinceStart() + " ms after start");
    }
}

}  // namespace grue
