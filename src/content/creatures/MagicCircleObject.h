#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The template of the magic circle that safe rows may carry: a glowing ring of runes in a flat
// trigger box, with its outcome table, its three effects and sounds, and the woman model of its
// illusion.
std::shared_ptr<SceneObject> MakeMagicCircle();

}  // namespace grue
