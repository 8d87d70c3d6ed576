#pragma once

#include <memory>

namespace grue {

class SceneObject;
struct AnimatorController;

// The Grue's moves, played on the figure ("Look") below the hop body so physics and the glide
// keep the body itself: breathing at rest, a crouch while a hop charges, a stretch on every hop
// (with a spin on the longest), a squash with a puff of dust on landing, and the pose it dies in.
// Driven by the triggers "hop", "highhop", "superhop", "land" and the boolean "charge".
std::shared_ptr<const AnimatorController> GrueAnimatorController();
// Gives a skin model its animator and the dust its landing clip throws up.
void AddGrueAnimator(SceneObject& model);

}  // namespace grue
