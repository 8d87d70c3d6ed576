#pragma once

namespace grue {

class SceneManager;

// The first scene of the application: the loading screen of the start sequence.
inline constexpr const char* kStartSceneName = "StartScene";

struct GameSceneOptions {
    bool autoplay = false;  // the play scene carries the bot that plays it
    bool autoplayStall = false;  // the bot starts a run and then stands still
};

// Registers every scene's recipe and the resources the scenes load from.
void RegisterGameScenes(SceneManager& scenes, const GameSceneOptions& options = {});

}  // namespace grue
