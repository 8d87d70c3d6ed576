#include "content/creatures/RerivazoObject.h"

#include "content/audio/RerivazoSounds.h"
#include "content/terrain/StripBodies.h"
#include "content/visuals/RerivazoModel.h"
#include "creatures/DetectorRerivazo.h"
#include "creatures/ObserverRerivazo.h"
#include "creatures/Rerivazo.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "player/Player.h"
#include "world/StandingPlace.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

// It spins a slow turn every four seconds while it waits.
constexpr float kSpinSpeed = 90.0f;
// It notices a character two rows and two cells away, and gives up once it is left six behind.
const glm::vec3 kWatchZoneSize{5.0f, 2.0f, 5.0f};
constexpr float kMaxTrackDis = 6.0f;
// It swells once a hop away from the character, and its blast reaches a little further: a
// character that hops away during the swell only just gets clear.
constexpr float kStartBombRadius = 1.2f;
constexpr float kBombRadius = 1.8f;
constexpr float kChargeTime = 0.8f;  // the length of the swelling clip
constexpr float kBombingTime = 0.3f;
// Long enough for the smoke to clear and for the enemies it took to finish dissolving.
constexpr float kDieTime = 1.0f;
// Slower than a hopping Grue, faster than one that dithers.
constexpr float kAgentSpeed = 1.6f;
constexpr float kAgentTurning = 360.0f;
// Its middle stands this far above the floor, where the strip puts its creatures.
constexpr float kStandingHeight = 0.5f;
// As wide as its round look. It spins with its box, and the box's corners must stay clear of the
// cars in the lanes beside its row (0.55 away), or a passing car would set it off: 0.7 turns within
// 0.5 of its middle.
const glm::vec3 kBodySize{0.7f, 1.0f, 0.7f};

// A zone that rides the creature on a body of its own: what enters it is told to the zone alone,
// not to the creature's body, which listens for touches of its own.
void GiveOwnBody(SceneObject& zone) {
    auto* body = zone.AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

// An orange flash of voxels flung out of a ball, cooling into dark smoke as it falls.
void AddExplosion(SceneObject& creature, Rerivazo& rerivazo) {
    auto object = SceneObject::Create("Explosion");
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->duration = 0.5f;
    ps->loop = false;
    ps->rateOverTime = 0.0f;
    ps->bursts = {{0.0f, 70}, {0.08f, 30}};
    ps->startLifetime = {0.4f, 0.9f};
    ps->startSpeed = {1.5f, 4.5f};
    ps->startSize = {0.12f, 0.26f};
    ps->endSizeFactor = 0.3f;
    ps->startColor = {1.0f, 0.75f, 0.2f, 1.0f};
    ps->endColor = {0.25f, 0.22f, 0.22f, 1.0f};
    ps->glows = true;
    ps->gravity = 3.0f;
    ps->shape = ParticleShape::Sphere;
    ps->radius = 0.3f;
    ps->space = ParticleSpace::World;
    object->SetParent(&creature, false);
    rerivazo.ps = ps;
}

void AddWatchZone(SceneObject& creature, Rerivazo& rerivazo, Animator& animator) {
    auto object = SceneObject::Create("Observer");
    auto* zone = object->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = kWatchZoneSize;
    GiveOwnBody(*object);
    auto* observer = object->AddComponent<ObserverRerivazo>();
    observer->animator = &animator;
    observer->rerivazo = &rerivazo;
    object->SetParent(&creature, false);
    rerivazo.watchZone = zone;
}

void AddBlastZone(SceneObject& creature, Rerivazo& rerivazo) {
    auto object = SceneObject::Create("Detector");
    auto* blast = object->AddComponent<SphereCollider>();
    blast->isTrigger = true;
    GiveOwnBody(*object);
    object->AddComponent<DetectorRerivazo>()->rerivazo = &rerivazo;
    object->SetParent(&creature, false);
    rerivazo.bombCollider = blast;
}

}  // namespace

std::shared_ptr<SceneObject> MakeRerivazo(std::string name, MonsterStyle style) {
    auto creature = SceneObject::Create(std::move(name));
    creature->tag = "Enemy";
    // Creatures are moved by their scripts and must be seen by trigger volumes: a kinematic body.
    // Its box only feels touches: two kinematic bodies never report a contact, and a car or
    // another creature running into it must set it off. The character passes through rather
    // than perching on a walking bomb.
    AddKinematicBox(*creature, kBodySize);
    creature->GetComponent<BoxCollider>()->isTrigger = true;
    creature->AddComponent<StandingPlace>();
    DressRerivazo(*creature, style, kStandingHeight);
    auto* animator = creature->GetComponent<Animator>();

    auto* rerivazo = creature->AddComponent<Rerivazo>();
    rerivazo->causeOfDeath = CauseOfDeath::Bombed;
    rerivazo->animator = animator;
    rerivazo->spinSpeed = kSpinSpeed;
    rerivazo->maxTrackDis = kMaxTrackDis;
    rerivazo->startBombRadius = kStartBombRadius;
    rerivazo->bombRadius = kBombRadius;
    rerivazo->chargeTime = kChargeTime;
    rerivazo->bombingTime = kBombingTime;
    rerivazo->dieTime = kDieTime;
    // Every theme's Rerivazo sounds the same: synthesised once.
    static const auto waddle = rerivazo_sounds::Waddle();
    static const auto charge = rerivazo_sounds::Charge();
    static const auto explosion = rerivazo_sounds::Explosion();
    rerivazo->movingSE1 = waddle;
    rerivazo->chargeSE = charge;
    rerivazo->explosionSE = explosion;
    rerivazo->audioSource = creature->AddComponent<SoundSource>();
    rerivazo->threatZone = creature->AddComponent<ThreatZone>();

    auto* agent = creature->AddComponent<NavMeshAgent>();
    agent->speed = kAgentSpeed;
    agent->angularSpeed = kAgentTurning;
    agent->baseOffset = kStandingHeight;
    // It waits where it was put until it sees the character.
    agent->SetEnabled(false);
    rerivazo->agent = agent;

    AddWatchZone(*creature, *rerivazo, *animator);
    AddBlastZone(*creature, *rerivazo);
    AddExplosion(*creature, *rerivazo);
    return creature;
}

}  // namespace grue
