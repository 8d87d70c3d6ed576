#include "content/creatures/VozadeDuriRazObject.h"

#include "content/audio/VozadeDuriRazSounds.h"
#include "content/creatures/FlameBulletObject.h"
#include "content/creatures/VozadeDuriRazClips.h"
#include "creatures/ObserverVozadeDuriRaz.h"
#include "creatures/VozadeDuriRaz.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/KillPlayerOnTouch.h"
#include "world/StandingPlace.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

// A slow patrol and a slow turn, so a player sees it coming round; it takes a second and a half
// to aim and two and a half to load again.
constexpr float kMaxAimingDis = 7.0f;
constexpr float kMovingSpeed = 1.0f;
constexpr float kRotateSpeed = 90.0f;
constexpr float kAimingSec = 1.5f;
constexpr float kCooldownSec = 2.5f;
// The tank stands 1.2 above its rows (on their seam): the hull fills the space down to the floor.
// 1.4 square, so however it turns it stays within its two rows.
constexpr glm::vec3 kHullSize{1.4f, 1.25f, 1.4f};
constexpr glm::vec3 kHullCenter{0.0f, -0.575f, 0.0f};
// It watches four rows either way and four cells to each side, at the character's height: from
// just above the floors' tops (0.1 up, so the floors themselves never overlap it) to 1.3.
constexpr glm::vec3 kWatchSize{9.0f, 1.2f, 9.0f};
constexpr glm::vec3 kWatchCenter{0.0f, -0.5f, 0.0f};
// What the tank's aim threatens: the flame's blast round the aimed spot, and the character's body.
constexpr glm::vec3 kThreatReach{0.9f, 1.0f, 0.9f};
constexpr const char* kMuzzle = "Look/Turret/Barrel/Muzzle";

}  // namespace

std::shared_ptr<SceneObject> MakeTank(std::string name, TankCamo camo) {
    auto tank = SceneObject::Create(std::move(name));
    tank->tag = "Enemy";
    auto* hull = tank->AddComponent<BoxCollider>();
    hull->size = kHullSize;
    hull->center = kHullCenter;
    // It moves under its script and must be seen by trigger volumes: a kinematic body.
    auto* body = tank->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    // Driving into the character runs it over.
    tank->AddComponent<KillPlayerOnTouch>()->causeOfDeath = CauseOfDeath::Flattened;
    // The cells under its hull are obstacles, wherever it drives.
    tank->AddComponent<StandingPlace>();

    auto* self = tank->AddComponent<VozadeDuriRaz>();
    self->maxAimingDis = kMaxAimingDis;
    self->movingSpeed = kMovingSpeed;
    self->rotateSpeed = kRotateSpeed;
    self->aimingSec = kAimingSec;
    self->cooldownSec = kCooldownSec;
    self->bullet = MakeFlameBullet();
    self->movingSE = vozadeduriraz_sounds::Moving();
    self->reloadSE = vozadeduriraz_sounds::Reload();
    self->fireSE = vozadeduriraz_sounds::Fire();
    self->rotateSE = vozadeduriraz_sounds::Rotate();
    self->audioSource = tank->AddComponent<SoundSource>();
    self->threatZone = tank->AddComponent<ThreatZone>();
    self->threatReach = kThreatReach;

    auto look = MakeTankModel(camo);
    look->localPosition = glm::vec3(0.0f, -1.2f, 0.0f);
    look->SetParent(tank.get(), false);
    self->bulletSpawnPos = tank->Find(kMuzzle);

    auto* animator = tank->AddComponent<Animator>();
    animator->controller = TankAnimatorController();
    animator->BindEvent("Fire", self, &VozadeDuriRaz::Fire);
    animator->BindEvent("SetFiring", self, &VozadeDuriRaz::SetFiring);
    animator->BindEvent("ResetFiring", self, &VozadeDuriRaz::ResetFiring);
    self->animator = animator;

    auto watch = SceneObject::Create("Observer");
    auto* zone = watch->AddComponent<BoxCollider>();
    zone->size = kWatchSize;
    zone->center = kWatchCenter;
    zone->isTrigger = true;
    auto* observer = watch->AddComponent<ObserverVozadeDuriRaz>();
    observer->animator = animator;
    observer->vozadeDuriRaz = self;
    watch->SetParent(tank.get(), false);
    return tank;
}

}  // namespace grue
