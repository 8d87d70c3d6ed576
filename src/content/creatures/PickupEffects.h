#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The pickups' particle effects, each an object with one particle system, still until played.
// They sit at the pickup's centre and stay where they burst.

// Gold sparks flying up from an Idea Ridadazuv as it is picked up.
std::shared_ptr<SceneObject> MakeCoinSparkleEffect();
// The magic circle's outcomes, from the floor at its centre: a fountain of gold for the coins,
// a flat white shock wave fading to violet as it
// runs out over the strip for the clear, and pink motes swirling
// up for the illusion.
std::shared_ptr<SceneObject> MakeCircleCoinEffect();
std::shared_ptr<SceneObject> MakeCircleClearEffect();
std::shared_ptr<SceneObject> MakeCircleFascinationEffect();

}  // namespace grue
