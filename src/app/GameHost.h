#pragma once

#include <memory>
#include <string>

namespace grue {

class AudioDevice;
class DesktopNotifications;
class Engine;
class PhysicsWorld;
class UISystem;
struct LaunchOptions;

// What every run of the game attaches to its engine, with a window or without: physics, the
// interface layer, the sound device (a silent one headless; the window's card opens on a
// worker, so start-up never waits for it), the local notifications (on the desktop's screen and
// the user's timers only with a window), and the scenes.
class GameHost {
public:
    GameHost(Engine& engine, const LaunchOptions& options, bool realSound);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    UISystem& ui() { return *ui_; }
    AudioDevice& audio() { return *audio_; }
    DesktopNotifications& notifications() { return *notifications_; }

    // Loads the first scene (the start scene, or the one --scene names); false, with a line on
    // stderr, when there is no such scene.
    bool LoadFirstScene(const LaunchOptions& options);

private:
    Engine& engine_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<UISystem> ui_;
    std::shared_ptr<DesktopNotifications> notifications_;
};

}  // namespace grue
