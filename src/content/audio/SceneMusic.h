#pragma once

#include <memory>

namespace grue {

class AudioClip;

// One short looping tune per scene, synthesised from note lines.
enum class SceneTune { Start, Play, Gacha, SkinGallery, PhotoAlbum };

std::shared_ptr<AudioClip> BuildSceneMusic(SceneTune tune);

}  // namespace grue
