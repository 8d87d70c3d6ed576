#include "content/player/GrueEffects.h"

#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleSystem.h"

namespace grue {
namespace {

ParticleSystem& NewEffect(std::shared_ptr<SceneObject>& object, const char* name) {
    object = SceneObject::Create(name);
    return *object->AddComponent<ParticleSystem>();
}

glm::vec4 Faded(glm::vec4 colour) {
    colour.a = 0.0f;
    return colour;
}

// Sparks rising from a ball round the body while the finger holds: they ride along with the Grue.
void ChargeGlow(ParticleSystem& e, const glm::vec4& colour, float rate, float radius) {
    e.loop = true;
    e.duration = 1.0f;
    e.rateOverTime = rate;
    e.shape = ParticleShape::Sphere;
    e.radius = radius;
    e.space = ParticleSpace::Local;
    e.startLifetime = {0.35f, 0.6f};
    e.startSpeed = {0.15f, 0.45f};
    e.startSize = {0.06f, 0.1f};
    e.endSizeFactor = 0.3f;
    e.startColor = colour;
    e.endColor = Faded(colour);
    e.glows = true;
    // Negative: the sparks float upward, the way heat rises.
    e.gravity = -1.8f;
}

// Droplets thrown up from where the Grue went under; they fall back and stay where they rose while
// the Grue sinks and dissolves (gone within its two seconds).
void Splash(ParticleSystem& e, const glm::vec4& from, const glm::vec4& to, bool glows) {
    e.loop = false;
    e.duration = 0.4f;
    e.bursts = {{0.0f, 36}};
    e.rateOverTime = 40.0f;
    e.shape = ParticleShape::Cone;
    e.coneAngle = 30.0f;
    e.radius = 0.35f;
    e.space = ParticleSpace::World;
    e.startLifetime = {0.6f, 1.0f};
    e.startSpeed = {2.5f, 4.2f};
    e.startSize = {0.08f, 0.14f};
    e.endSizeFactor = 0.4f;
    e.startColor = from;
    e.endColor = to;
    e.glows = glows;
    e.gravity = 9.8f;
}

}  // namespace

std::shared_ptr<SceneObject> MakeNormalChargeEffect() {
    std::shared_ptr<SceneObject> object;
    // Gold, strong enough to read against the light grass.
    ChargeGlow(NewEffect(object, "NormalChargeEffect"), {1.0f, 0.55f, 0.05f, 1.0f}, 45.0f, 0.45f);
    return object;
}

std::shared_ptr<SceneObject> MakeSuperChargeEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewEffect(object, "SuperChargeEffect");
    // Denser, wider and hotter than the first level: electric blue and quicker.
    ChargeGlow(e, {0.15f, 0.65f, 1.0f, 1.0f}, 90.0f, 0.55f);
    e.startSpeed = {0.4f, 0.9f};
    e.startSize = {0.07f, 0.12f};
    return object;
}

std::shared_ptr<SceneObject> MakeWaterDrownEffect() {
    std::shared_ptr<SceneObject> object;
    Splash(NewEffect(object, "WaterDrownEffect"), {0.85f, 0.95f, 1.0f, 1.0f}, {0.3f, 0.6f, 0.95f, 0.2f},
           false);
    return object;
}

std::shared_ptr<SceneObject> MakeMagmaDrownEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewEffect(object, "MagmaDrownEffect");
    // Heavy molten blobs, lower than water's spray, cooling from yellow to a dark red.
    Splash(e, {1.0f, 0.8f, 0.2f, 1.0f}, {0.6f, 0.08f, 0.02f, 0.3f}, true);
    e.startSpeed = {1.8f, 3.2f};
    return object;
}

std::shared_ptr<SceneObject> MakeLandDustEffect() {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewEffect(object, "LandDust");
    // At the feet, half a unit below the hop body's centre.
    object->localPosition = glm::vec3(0.0f, -0.45f, 0.0f);
    e.loop = false;
    e.duration = 0.1f;
    e.bursts = {{0.0f, 12}};
    e.rateOverTime = 0.0f;
    e.shape = ParticleShape::Cone;
    // Nearly flat: the puff spreads sideways along the ground.
    e.coneAngle = 80.0f;
    e.radius = 0.3f;
    e.space = ParticleSpace::World;
    e.startLifetime = {0.25f, 0.45f};
    e.startSpeed = {0.6f, 1.2f};
    e.startSize = {0.08f, 0.12f};
    e.endSizeFactor = 0.2f;
    // Earthy, so the puff shows against the pale grass.
    e.startColor = {0.72f, 0.64f, 0.5f, 0.9f};
    e.endColor = {0.72f, 0.64f, 0.5f, 0.0f};
    e.gravity = 2.0f;
    return object;
}

std::shared_ptr<SceneObject> MakeAuraEffect(const glm::vec4& a, const glm::vec4& b) {
    std::shared_ptr<SceneObject> object;
    ParticleSystem& e = NewEffect(object, "Aura");
    e.playOnAwake = true;
    e.loop = true;
    e.duration = 2.0f;
    e.rateOverTime = 7.0f;
    e.shape = ParticleShape::Sphere;
    e.radius = 0.6f;
    e.space = ParticleSpace::Local;
    e.startLifetime = {1.2f, 1.8f};
    e.startSpeed = {0.05f, 0.15f};
    e.startSize = {0.05f, 0.07f};
    e.endSizeFactor = 0.3f;
    e.startColor = a;
    e.endColor = Faded(b);
    e.glows = true;
    e.gravity = -0.5f;
    return object;
}

}  // namespace grue
