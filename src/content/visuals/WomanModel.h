#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The magic circle's illusion: a woman in a wide red gown with golden hair and a pink bow, facing
// +z, about as big as a creature. Her root, tagged "Illusion" and named "C29", sits at the centre of the creature she
// is put on; she stands on the floor half a unit below it.
std::shared_ptr<SceneObject> MakeWomanModel();

}  // namespace grue
