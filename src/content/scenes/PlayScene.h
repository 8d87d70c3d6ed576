#pragma once

namespace grue {

class SceneManager;

inline constexpr const char* kPlaySceneName = "PlayScene";

// Registers "PlayScene": the strip, the character, its input, the view and the sound.
// With `autoplay` the scene also carries the bot that plays it.
// With `stall` the bot starts a run and then stands still, for the RedavIvo to come.
void RegisterPlayScene(SceneManager& scenes, bool autoplay, bool stall = false);

}  // namespace grue
