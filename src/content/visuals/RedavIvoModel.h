#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The RedavIvo: a hooded shadow with a pale mask, hollow red eyes and a maw of teeth on its
// crown, facing +z. Its root sits at the model's centre, so it turns about its middle.
std::shared_ptr<SceneObject> MakeRedavIvoModel();

}  // namespace grue
