#include "creatures/FlameBullet.h"

#include <algorithm>
#include <optional>

#include "effects/ModelUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "services/AchievementManager.h"
#include "state/EMath.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// The arc is followed past the aim point in these steps until it is this high above the ground.
constexpr float kLandingStep = 0.01f;
constexpr float kLandingHeight = 0.2f;
// Over its flight the flame tips forward, nose down by the time it lands.
const glm::vec3 kFlightTilt{-60.0f, 0.0f, 0.0f};
// A hit enemy dissolves over half a second and goes at once after.
constexpr float kEnemyDissolveSec = 0.5f;
constexpr float kEnemyDestroyDelay = 0.0f;
// What is left of a bullet (its effects and sounds) lingers this long.
constexpr float kRemovalSec = 2.0f;
constexpr const char* kVisibleBody = "Sphere";
// A bullet that fell past everything (off the strip) is given up down here.
constexpr float kLostBelowY = -5.0f;

glm::vec3 ArcPoint(const glm::vec3& start, const glm::vec3& aim, float t) {
    return EMath::ParabolaUnclamped(start, aim, start.y, t);
}

bool IsOrIsUnder(const SceneObject* object, const SceneObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

}  // namespace

std::optional<float> FlameBullet::LandingT(const glm::vec3& start, const glm::vec3& aim) {
    for (int step = 0; step <= kMaxLandingSteps; ++step) {
        float t = 1.0f + kLandingStep * static_cast<float>(step);
        if (ArcPoint(start, aim, t).y <= kLandingHeight) return t;
    }
    return std::nullopt;
}

glm::vec3 FlameBullet::LandingPoint(const glm::vec3& start, const glm::vec3& aim) {
    return ArcPoint(start, aim, LandingT(start, aim).value_or(1.0f));
}

void FlameBullet::IgnoreShooter() {
    if (!shooter) return;
    for (Collider* own : gameObject()->GetComponentsInChildren<Collider>(true)) {
        for (Collider* tank : shooter->GetComponentsInChildren<Collider>(true))
            Physics::IgnoreCollision(*own, *tank);
    }
}

void FlameBullet::Start() {
    SceneObject& self = *gameObject();
    start_ = self.position();
    aim_ = landingPos;
    self.LookAt({landingPos.x, start_.y, landingPos.z});
    self.Rotate({0.0f, 180.0f, 0.0f});
    // Without a way down (a start at or below the ground, the aim above the landing height) the
    // bullet lands on its aim point.
    landingT_ = LandingT(start_, aim_).value_or(1.0f);
    landingPos = LandingPoint(start_, aim_);
    // The flame is lobbed: it follows the arc its landing point was found on.
    tween = Tween::To(
                gameObject(), [this] { return flight_; },
                [this](float u) {
                    flight_ = u;
                    gameObject()->SetPosition(ArcPoint(start_, aim_, u * landingT_));
                    KeepLevelAndPath();
                },
                1.0f, landingSec)
                ->SetEase(Ease::Linear)
                ->OnComplete([self = Ref<FlameBullet>(this)] {
                    if (self) self->FallOnFromArc();
                });
    Tween::Rotate(gameObject(), kFlightTilt, landingSec, RotateMode::LocalAxisAdd);
    if (threatZone) {
        threatZone->centre = landingPos;
        threatZone->halfExtents = threatReach;
        threatZone->lethal = true;
        threatZone->active = true;
    }
    if (pathZone) {
        pathZone->halfExtents = pathReach;
        pathZone->active = true;
    }
    KeepLevelAndPath();
}

void FlameBullet::KeepLevelAndPath() {
    if (detector) detector->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (!pathZone || spent) return;
    // Past its landing point (over a river) it falls on where it is.
    glm::vec3 at = gameObject()->position();
    pathZone->centre = at;
    pathZone->sweep = flight_ < 1.0f ? landingPos - at : glm::vec3(0.0f);
}

void FlameBullet::Update() {
    if (!spent) KeepLevelAndPath();
    if (!spent && gameObject()->position().y < kLostBelowY) {
        Settle();
        StartCoroutine(RemovalRoutine());
    }
}

void FlameBullet::OnCollisionEnter(const Collision& collision) {
    if (spent || !collision.gameObject) return;
    if (collision.gameObject->tag == "Water") {
        Fizzle();
        return;
    }
    if (shooter && IsOrIsUnder(collision.gameObject, shooter.get())) return;
    Explode();
}

// Its landing point touched nothing (over a river the water lies lower): it falls on as it flew.
void FlameBullet::FallOnFromArc() {
    if (spent || landingSec <= 0.0f) return;
    auto* body = GetComponent<Rigidbody>();
    if (!body) return;
    // d/dt of start + (aim - start) t + (0, 4 h (t - t²), 0), and t runs landingT_ in landingSec.
    glm::vec3 along = aim_ - start_ + glm::vec3(0.0f, 4.0f * start_.y * (1.0f - 2.0f * landingT_), 0.0f);
    body->useGravity = true;
    body->SetVelocity(along * (landingT_ / landingSec));
}

// Burst or drowned: it stops where it is, touches nothing more and shows no danger.
void FlameBullet::Settle() {
    spent = true;
    if (auto* sphere = GetComponent<SphereCollider>()) sphere->SetEnabled(false);
    if (auto* body = GetComponent<Rigidbody>()) {
        body->SetVelocity(glm::vec3(0.0f));
        body->isKinematic = true;
        body->useGravity = false;
    }
    if (bullet) bullet->Stop();
    if (threatZone) threatZone->active = false;
    if (pathZone) pathZone->active = false;
}

// The flight goes on, but nothing it meets later can set it off.
void FlameBullet::Fizzle() {
    Settle();
    if (audioSource && drownSE) audioSource->PlayOneShot(drownSE);
    StartCoroutine(RemovalRoutine());
}

void FlameBullet::Explode() {
    Settle();
    if (audioSource && blastSE) audioSource->PlayOneShot(blastSE);
    if (tween) tween->Kill(false);
    SceneObject& self = *gameObject();
    if (explosion)
        Engine::Current().Instantiate(*explosion, self.position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &self);

    if (playerInRange && player && PlayerStatus::playStatus != PlayStatus::Dead) player->Die(causeOfDeath);
    std::vector<SceneObject*> hit;
    for (const Ref<SceneObject>& enemy : enemies) {
        SceneObject* object = enemy.get();
        // Gone already, its own tank, counted twice, or disguised since it came in: spared.
        if (!object || object == shooter.get() || object->tag != "Enemy") continue;
        if (std::find(hit.begin(), hit.end(), object) != hit.end()) continue;
        hit.push_back(object);
    }
    for (SceneObject* object : hit) {
        StartCoroutine(ModelUtil::DestroyObject(object, kEnemyDissolveSec, kEnemyDestroyDelay));
        if (AchievementManager::Instance) AchievementManager::Instance->GetDontShootAlly();
    }
    StartCoroutine(RemovalRoutine());
}

Routine FlameBullet::RemovalRoutine() {
    if (SceneObject* body = gameObject()->Find(kVisibleBody)) Engine::Current().Destroy(body);
    co_await Wait::Seconds(kRemovalSec);
    Engine::Current().Destroy(gameObject());
}

}  // namespace grue
