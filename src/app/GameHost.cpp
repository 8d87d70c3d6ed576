/*
 * Builds the services around an engine and takes them down again. The constructor makes sound,
 * physics, interface and notifications, then publishes the notifications and registers the scenes,
 * so LoadFirstScene can look a name up afterwards. The one flag realSound picks both the sound
 * device and whether notifications reach the desktop.
 */
#include "app/GameHost.h"

#include <cstdio>

#include "app/LaunchOptions.h"
#include "content/GameScenes.h"
#include "content/visuals/ShowcaseScene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/SessionBusNotifier.h"
#include "platform/services/UserServiceTimers.h"
#include "platform/ui/UISystem.h"

namespace grue {
namespace {

// Headless runs and tests keep the schedule only: nothing of theirs reaches the player's desktop.
std::shared_ptr<DesktopNotifications> MakeNotifications(Engine& engine, bool onDesktop) {
    if (!onDesktop) return std::make_shared<DesktopNotifications>(engine, nullptr, nullptr);
    std::error_code ignored;
    // The timers need this binary's path to start it once the game has quit. The data folder is
    // made absolute because a relative one depends on the working directory. On an error both
    // calls give an empty path instead of throwing.
    auto executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return std::make_shared<DesktopNotifications>(
        engine, std::make_unique<SessionBusNotifier>(),
        UserServiceTimers::IfManagerRuns(executable, std::filesystem::absolute(engine.dataDirectory(), ignored)));
}

}  // namespace

GameHost::GameHost(Engine& engine, const LaunchOptions& options, bool realSound)
    : engine_(engine),
      audio_(realSound ? AudioDevice::OpenInBackground() : AudioDevice::OpenSilent()),
      physics_(PhysicsWorld::Attach(engine)),
      ui_(std::make_unique<UISystem>(engine)),
      notifications_(MakeNotifications(engine, realSound)) {
    LocalNotifications::Activate(notifications_);
    // autoplayStall on its own also switches the bot on.
    RegisterGameScenes(engine.scenes(), GameSceneOptions{options.autoplay || options.autoplayStall, options.autoplayStall});
    RegisterVisualScenes(engine.scenes());
}

GameHost::~GameHost() {
    // Withdraws the service only if it is still this host's, so one activated later by someone
    // else stays in place.
    if (LocalNotifications::Active() == notifications_.get()) LocalNotifications::Activate(nullptr);
}

bool GameHost::LoadFirstScene(const LaunchOptions& options) {
    std::string first = options.scene.value_or(kStartSceneName);
    if (!engine_.scenes().Has(first)) {
        std::fprintf(stderr, "grue: there is no scene \"%s\"\n", first.c_str());
        return false;
    }
    engine_.scenes().LoadScene(first);
    return true;
}

}  // namespace grue
