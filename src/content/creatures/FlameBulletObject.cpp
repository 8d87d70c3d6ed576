#include "content/creatures/FlameBulletObject.h"

#include "content/audio/VozadeDuriRazSounds.h"
#include "content/visuals/VozadeDuriRazModel.h"
#include "creatures/DetectorFlameBullet.h"
#include "creatures/FlameBullet.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

constexpr float kLandingSec = 1.1f;
// It bursts on what it touches: its touch reaches below its glowing body, so a flame that comes
// down to its landing height above the ground touches the ground.
constexpr float kTouchRadius = 0.3f;
// A light body, so what it touches before it bursts is hardly pushed.
constexpr float kMass = 0.05f;
// The blast takes the cell it bursts in: a character that has hopped to the next cell is spared.
const glm::vec3 kBlastSize{1.0f, 1.2f, 1.0f};
// A careful player keeps the character's whole body (0.4 round) out of the blast.
constexpr float kCharacterReach = 0.4f;
// On its way down it touches what stands in its path: the cells the path runs over, at any height
// a hopping character reaches.
const glm::vec3 kPathReach{0.5f, 1.0f, 0.5f};

ParticleSystem& Effect(SceneObject& object) {
    return *object.AddComponent<ParticleSystem>();
}

// Fire streaming off the ball, left behind in the air as it flies.
std::shared_ptr<SceneObject> MakeFlame() {
    auto flame = SceneObject::Create("Flame");
    ParticleSystem& e = Effect(*flame);
    e.playOnAwake = true;
    e.loop = true;
    e.duration = 1.0f;
    e.rateOverTime = 70.0f;
    e.shape = ParticleShape::Sphere;
    e.radius = 0.15f;
    e.space = ParticleSpace::World;
    e.startLifetime = {0.25f, 0.45f};
    e.startSpeed = {0.1f, 0.4f};
    e.startSize = {0.1f, 0.16f};
    e.endSizeFactor = 0.2f;
    e.startColor = {1.0f, 0.75f, 0.2f, 1.0f};
    e.endColor = {0.8f, 0.15f, 0.05f, 0.0f};
    e.glows = true;
    e.gravity = -1.5f;  // the flames lick upward
    return flame;
}

// A ball of fire thrown out all round, then dark smoke rising.
std::shared_ptr<SceneObject> MakeExplosion() {
    auto explosion = SceneObject::Create("Explosion");
    ParticleSystem& fire = Effect(*explosion);
    fire.playOnAwake = true;
    fire.loop = false;
    fire.duration = 0.2f;
    fire.rateOverTime = 0.0f;
    fire.bursts = {{0.0f, 60}};
    fire.shape = ParticleShape::Sphere;
    fire.radius = 0.2f;
    fire.space = ParticleSpace::World;
    fire.startLifetime = {0.35f, 0.7f};
    fire.startSpeed = {1.5f, 3.5f};
    fire.startSize = {0.14f, 0.24f};
    fire.endSizeFactor = 0.3f;
    fire.startColor = {1.0f, 0.8f, 0.3f, 1.0f};
    fire.endColor = {0.85f, 0.2f, 0.05f, 0.0f};
    fire.glows = true;
    fire.gravity = 2.0f;

    auto smoke = SceneObject::Create("Smoke");
    ParticleSystem& s = Effect(*smoke);
    s.playOnAwake = true;
    s.loop = false;
    s.duration = 0.4f;
    s.rateOverTime = 40.0f;
    s.shape = ParticleShape::Sphere;
    s.radius = 0.3f;
    s.space = ParticleSpace::World;
    s.startLifetime = {0.8f, 1.4f};
    s.startSpeed = {0.2f, 0.6f};
    s.startSize = {0.18f, 0.3f};
    s.endSizeFactor = 1.6f;
    s.startColor = {0.3f, 0.28f, 0.26f, 0.9f};
    s.endColor = {0.5f, 0.5f, 0.5f, 0.0f};
    s.gravity = -0.8f;
    smoke->SetParent(explosion.get(), false);
    return explosion;
}

}  // namespace

std::shared_ptr<SceneObject> MakeFlameBullet() {
    auto root = SceneObject::Create("FlameBullet");
    // It has to touch the static ground and water to burst there: a body that moves, though only
    // its flight tween (and, past its landing point, its fall) moves it.
    auto* body = root->AddComponent<Rigidbody>();
    body->mass = kMass;
    body->useGravity = false;
    body->constraints = RigidbodyConstraints::FreezeRotation;
    root->AddComponent<SphereCollider>()->radius = kTouchRadius;
    auto* bullet = root->AddComponent<FlameBullet>();
    bullet->landingSec = kLandingSec;
    bullet->causeOfDeath = CauseOfDeath::Bombed;
    bullet->explosion = MakeExplosion();
    bullet->blastSE = vozadeduriraz_sounds::Blast();
    bullet->drownSE = vozadeduriraz_sounds::Drown();
    bullet->audioSource = root->AddComponent<SoundSource>();
    bullet->threatZone = root->AddComponent<ThreatZone>();
    bullet->threatReach = 0.5f * kBlastSize + glm::vec3(kCharacterReach);
    bullet->pathZone = root->AddComponent<ThreatZone>();
    bullet->pathReach = kPathReach;

    MakeFlameBallModel()->SetParent(root.get(), false);
    auto flame = MakeFlame();
    bullet->bullet = flame->GetComponent<ParticleSystem>();
    flame->SetParent(root.get(), false);

    auto detector = SceneObject::Create("Detector");
    auto* zone = detector->AddComponent<BoxCollider>();
    zone->size = kBlastSize;
    zone->isTrigger = true;
    detector->AddComponent<DetectorFlameBullet>()->bullet = bullet;
    detector->SetParent(root.get(), false);
    bullet->detector = detector.get();
    return root;
}

}  // namespace grue
