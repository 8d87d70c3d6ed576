#pragma once

#include <memory>

namespace grue {

class AudioClip;
class SceneObject;

// The sound manager as a scene carries it: the manager with a BGM source (looping, silent until
// a fade-in) and an effect source on child objects, and the scene musics of the gallery, the gacha
// and the album. `firstBGM` is the music it starts with; without one it takes the play scene's
// theme ambience.
std::shared_ptr<SceneObject> BuildSoundManager(std::shared_ptr<AudioClip> firstBGM = nullptr);

}  // namespace grue
