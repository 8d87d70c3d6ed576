#pragma once

namespace grue {

class SceneManager;

// The first scene of the application. The start sequence with its loading screen comes with the
// scene loader; until then the game opens on the play scene.
inline constexpr const char* kStartSceneName = "PlayScene";

struct GameSceneOptions {
    bool autoplay = false;  // the play scene carries the bot that plays it
};

// Registers every scene's recipe and the resources the scenes load from.
void RegisterGameScenes(SceneManager& scenes, const GameSceneOptions& options = {});

}  // namespace grue
