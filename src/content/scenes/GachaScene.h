#pragma once

namespace grue {

class SceneManager;

// Registers "Gacha_Timeline": the stage Reda walks onto, the drawn Grue's place, the timeline
// and its cameras, the gacha screen, and the scene's systems and loader. With `autoplay` the scene
// also carries the bot, for a run that starts in it.
void RegisterGachaScene(SceneManager& scenes, bool autoplay = false);

}  // namespace grue
