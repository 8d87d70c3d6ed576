#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The gacha stage's own figures.
// Reda, tall and robed, with his walk ("moving"), his stop (which fades his steps out and then
// lets him be tapped) and a collider to be tapped on. His figure is the child "Look".
std::shared_ptr<SceneObject> MakeRedaModel();
// The Rerivazo, in its meadow coat, that sometimes peeks from behind the stage (state "M07").
std::shared_ptr<SceneObject> MakeHiddenRerivazoModel();
// The Grue Ridadazuv coin a duplicate pays, clear until it fades in.
std::shared_ptr<SceneObject> MakeGrueRidadazuvModel();

}  // namespace grue
