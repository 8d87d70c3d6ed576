#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace grue {

class SceneObject;

// The Grue's particle effects, each an object template with one particle system, still until asked.
// The charge glows ride the Grue; the splashes and the dust stay where they rose.
std::shared_ptr<SceneObject> MakeNormalChargeEffect();
std::shared_ptr<SceneObject> MakeSuperChargeEffect();
std::shared_ptr<SceneObject> MakeWaterDrownEffect();
std::shared_ptr<SceneObject> MakeMagmaDrownEffect();
// Played by the landing clip, at the Grue's feet.
std::shared_ptr<SceneObject> MakeLandDustEffect();
// Sparks drifting up round a shining Grue, in its two aura colours, for as long as it lives.
std::shared_ptr<SceneObject> MakeAuraEffect(const glm::vec4& a, const glm::vec4& b);

}  // namespace grue
