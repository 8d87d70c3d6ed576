/*
 * Builds the pickups' one-shot particle effects. Each maker has NewBurst create the object with
 * the settings they share, then fills in its own amounts, shape, speeds and colours and returns
 * the object. An effect throws out one burst at time zero and goes on emitting at a steady rate
 * until its duration ends, so its total is the burst plus rate times duration. Negative gravity
 * lifts the particles, positive gravity pulls them down.
 */
#include "content/creatures/PickupEffects.h"

#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleSystem.h"

namespace grue {
namespace {

const glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
// The end colours have zero alpha, so a particle thins out to nothing over its life instead of
// vanishing at once.
const glm::vec4 kPaleGold{1.0f, 0.95f, 0.7f, 0.0f};
const glm::vec4 kFadingGold{1.0f, 0.7f, 0.15f, 0.0f};
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kFadingViolet{0.55f, 0.25f, 1.0f, 0.0f};
const glm::vec4 kPink{1.0f, 0.3f, 0.66f, 1.0f};
const glm::vec4 kPalePink{1.0f, 0.55f, 0.85f, 0.0f};

// A one-shot that shines and stays where it burst.
ParticleSystem& NewBurst(std::shared_ptr<SceneObject>& object, const char* name, float duration) {
    // Fills the caller's pointer first: the returned reference points into this object and is good
    // only while something keeps the object alive.
    object = SceneObject::Create(name);
    auto& e = *object->AddComponent<ParticleSystem>();
    e.loop = false;
    e.duration = duration;
    e.space = ParticleSpace::World;
    e.glows = true;
    return e;
}

}  // namespace

std::shared_ptr<SceneObject> MakeCoinSparkleEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewBurst(object, "CoinSparkle", 0.25f);
    e.bursts = {{0.0f, 36}};
    // Adds about 10 sparks over the 0.25 seconds to the burst's 36; the last are gone by 1.25
    // seconds.
    e.rateOverTime = 40.0f;
    e.shape = ParticleShape::Sphere;
    e.radius = 0.2f;
    e.startLifetime = {0.6f, 1.0f};
    e.startSpeed = {1.2f, 2.4f};
    e.startSize = {0.08f, 0.14f};
    e.endSizeFactor = 0.25f;
    e.startColor = kGold;
    e.endColor = kFadingGold;
    // Sparks drift upward as they fade.
    e.gravity = -1.2f;
    return object;
}

std::shared_ptr<SceneObject> MakeCircleCoinEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewBurst(object, "CircleCoin", 0.5f);
    e.bursts = {{0.0f, 40}};
    e.rateOverTime = 60.0f;
    e.shape = ParticleShape::Cone;
    e.coneAngle = 22.0f;
    e.radius = 0.25f;
    e.startLifetime = {0.8f, 1.2f};
    e.startSpeed = {3.0f, 4.5f};
    e.startSize = {0.1f, 0.16f};
    e.endSizeFactor = 0.5f;
    e.startColor = kGold;
    e.endColor = kPaleGold;
    // Pulls the coins back down: one shot straight up at 4.5 climbs about 1 unit (4.5 * 4.5 /
    // 19.6) and is back at its starting height after some 0.9 seconds.
    e.gravity = 9.8f;
    return object;
}

std::shared_ptr<SceneObject> MakeCircleClearEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewBurst(object, "CircleClear", 0.3f);
    e.bursts = {{0.0f, 160}};
    e.rateOverTime = 120.0f;
    // Nearly flat: the wave runs out along the floor, rows and lanes alike.
    e.shape = ParticleShape::Cone;
    e.coneAngle = 86.0f;
    e.radius = 0.4f;
    e.startLifetime = {0.7f, 1.1f};
    // With the lifetimes above, the wave runs between 4.2 (6 * 0.7) and 9.9 (9 * 1.1) units out.
    e.startSpeed = {6.0f, 9.0f};
    e.startSize = {0.14f, 0.22f};
    e.endSizeFactor = 0.4f;
    e.startColor = kWhite;
    e.endColor = kFadingViolet;
    e.gravity = -0.6f;
    // Leaves room for the whole wave, about 196 particles (160 + 120 * 0.3); raise it if the burst
    // or the rate grows past it.
    e.maxParticles = 400;
    return object;
}

std::shared_ptr<SceneObject> MakeCircleFascinationEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewBurst(object, "CircleFascination", 1.5f);
    e.bursts = {{0.0f, 30}};
    // Most of the motes come from this stream, about 105 over 1.5 seconds against 30 in the burst,
    // so the cloud keeps being fed.
    e.rateOverTime = 70.0f;
    e.shape = ParticleShape::Sphere;
    e.radius = 0.6f;
    e.startLifetime = {1.0f, 1.6f};
    e.startSpeed = {0.3f, 0.8f};
    e.startSize = {0.09f, 0.15f};
    e.endSizeFactor = 0.3f;
    e.startColor = kPink;
    e.endColor = kPalePink;
    e.gravity = -1.5f;
    return object;
}

}  // namespace grue
