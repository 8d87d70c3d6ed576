#pragma once

#include <memory>

namespace grue {

struct AnimatorController;

// The tank's moves, played on its look ("Look"): a rumble while it drives, the barrel raised
// while the bool "aiming" holds, and on the trigger "fire" the shot: the events "SetFiring" at
// its start, "Fire" as the barrel kicks back and "ResetFiring" at its end.
std::shared_ptr<const AnimatorController> TankAnimatorController();

}  // namespace grue
