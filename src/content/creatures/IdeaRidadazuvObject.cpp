/*
 * Assembles the pickup's template: a root with the tag, the trigger box and the behaviour, and the
 * coin and its sparks as children. The spin sits on the coin alone, so neither the trigger box nor
 * the sparks turn with it. The behaviour comes last because it is handed the sparks' particle
 * system, which has to exist by then.
 */
#include "content/creatures/IdeaRidadazuvObject.h"

#include "content/audio/PickupSounds.h"
#include "content/creatures/PickupEffects.h"
#include "content/terrain/PropVoxels.h"
#include "content/terrain/Spin.h"
#include "content/terrain/StripBodies.h"
#include "creatures/IdeaRidadazuv.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace grue {
namespace {

constexpr float kPickupSize = 0.5f;
// Quick enough that the coin is gone while the sparks still fly.
constexpr float kFadeOutSec = 0.3f;
// The coin floats a little above the floor, turning.
constexpr float kCoinLookY = -0.225f;
// A full turn takes three seconds (360 / 120).
constexpr float kSpinDegreesPerSecond = 120.0f;
const glm::vec4 kCoinGlow{0.3f, 0.22f, 0.02f, 1.0f};

}  // namespace

std::shared_ptr<SceneObject> MakeIdeaRidadazuv() {
    auto pickup = SceneObject::Create("IdeaRidadazuv");
    pickup->tag = "IdeaRidadazuv";
    AddTriggerBox(*pickup, glm::vec3(kPickupSize));

    auto look = MakeVoxelModel("Look", CoinVoxels());
    look->localPosition = glm::vec3(0.0f, kCoinLookY, 0.0f);
    // The glow goes on this coin's renderer, over the colours its voxels bring.
    look->GetComponent<MeshRenderer>()->material().SetColor(Material::kEmissionColor, kCoinGlow);
    look->AddComponent<Spin>()->degreesPerSecond = kSpinDegreesPerSecond;
    look->SetParent(pickup.get(), false);

    auto sparkle = MakeCoinSparkleEffect();
    sparkle->SetParent(pickup.get(), false);

    auto* idea = pickup->AddComponent<IdeaRidadazuv>();
    idea->se = pickup_sounds::IdeaRidadazuv();
    idea->effect = sparkle->GetComponent<ParticleSystem>();
    idea->fadeOutSec = kFadeOutSec;
    return pickup;
}

}  // namespace grue
