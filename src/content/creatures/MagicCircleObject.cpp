/*
 * Assembles the magic circle's template: the root holds the trigger box and the behaviour, while
 * the rune ring and three particle effects hang below it as children at floor height. The
 * behaviour gets the outcome weights, the times, and for each outcome a sound and an effect, so a
 * new outcome needs an entry in the table as well as its own sound and effect here.
 */
#include "content/creatures/MagicCircleObject.h"

#include "content/audio/PickupSounds.h"
#include "content/creatures/PickupEffects.h"
#include "content/terrain/PropVoxels.h"
#include "content/terrain/Spin.h"
#include "content/terrain/StripBodies.h"
#include "content/visuals/WomanModel.h"
#include "creatures/MagicCircle.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace grue {
namespace {

using ProbType = MagicCircle::ProbType;

// Coins most of the time; the clear and the illusion one time in five each.
const std::vector<MagicCircle::ProbData> kOutcomes{
    {ProbType::coin, 3},
    {ProbType::clear, 1},
    {ProbType::woman, 1},
};
constexpr int kCoinNum = 5;  // a sixth of a gacha draw
constexpr float kEnemyDisappearSec = 1.0f;
constexpr float kCircleDisappearSec = 1.0f;
constexpr float kIllusionSec = 6.0f;

// The trigger belongs to the root, not to the look, so moving kFloorY shifts the ring and the
// effects but leaves the box where it is.
constexpr glm::vec3 kCircleSize{0.9f, 0.05f, 0.9f};
// The circle's object floats at the pickups' height; its look and effects lie on the floor.
constexpr float kFloorY = -0.51f;
// One turn in twelve seconds (360 / 30), a quarter of the coin pickup's pace.
constexpr float kSpinDegreesPerSecond = 30.0f;
const glm::vec4 kRuneGlow{0.16f, 0.06f, 0.3f, 1.0f};

ParticleSystem* AddEffect(SceneObject& circle, const std::shared_ptr<SceneObject>& effect) {
    effect->localPosition = glm::vec3(0.0f, kFloorY, 0.0f);
    effect->SetParent(&circle, false);
    return effect->GetComponent<ParticleSystem>();
}

}  // namespace

std::shared_ptr<SceneObject> MakeMagicCircle() {
    auto circle = SceneObject::Create("MagicCircle");
    circle->tag = "MagicCircle";
    AddTriggerBox(*circle, kCircleSize);

    auto look = MakeVoxelModel("Look", MagicCircleVoxels());
    look->localPosition = glm::vec3(0.0f, kFloorY, 0.0f);
    auto* renderer = look->GetComponent<MeshRenderer>();
    renderer->castShadows = false;  // it lies flat on the floor
    renderer->material().SetColor(Material::kEmissionColor, kRuneGlow);
    look->AddComponent<Spin>()->degreesPerSecond = kSpinDegreesPerSecond;
    look->SetParent(circle.get(), false);

    auto* magic = circle->AddComponent<MagicCircle>();
    magic->coinSE = pickup_sounds::CircleCoin();
    magic->clearSE = pickup_sounds::CircleClear();
    magic->womanSE = pickup_sounds::CircleWoman();
    magic->coinNum = kCoinNum;
    magic->probDatas = kOutcomes;
    magic->enemyDisappearSec = kEnemyDisappearSec;
    magic->circleDisappearSec = kCircleDisappearSec;
    // Unlike the effects, the model is not parented to the circle here: the behaviour alone
    // receives it.
    magic->womanModel = MakeWomanModel();
    magic->illusionSec = kIllusionSec;
    magic->coinEffect = AddEffect(*circle, MakeCircleCoinEffect());
    magic->disappearEffect = AddEffect(*circle, MakeCircleClearEffect());
    magic->fascinationEffect = AddEffect(*circle, MakeCircleFascinationEffect());
    return circle;
}

}  // namespace grue
