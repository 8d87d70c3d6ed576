#pragma once

namespace grue {

class SceneManager;

// The first scene of the application.
inline constexpr const char* kStartSceneName = "StartScene";

// Registers every scene's recipe and the resource folders the scenes load from.
void RegisterGameScenes(SceneManager& scenes);

}  // namespace grue
