#include "creatures/VozadeDuriRaz.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "creatures/FlameBullet.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"
#include "world/MovingObjectSpawner.h"
#include "world/RoadModel.h"
#include "world/StandingPlace.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

// The tank turns about once it is this much nearer the row's middle than the spawn point is.
constexpr float kTurnBeforeRowEnd = 14.0f;
// Off its row heading by more than this, it turns; within this of it, a turn ends with a snap.
constexpr float kHeadingTolerance = 0.005f;
constexpr float kSnapTolerance = 0.12f;
// Where it stands across its two rows: on their seam, half a row forward in its holder.
constexpr float kSeamX = 0.5f;
// How fast the aim swings round to the character: this share of the way per second.
constexpr float kAimTurnRate = 10.0f;

float DeltaTime() {
    return Engine::Current().clock().deltaTime();
}

glm::quat Yaw(float degrees) {
    return QuaternionFromEuler({0.0f, degrees, 0.0f});
}

}  // namespace

bool VozadeDuriRaz::IsIdle() const {
    return state == State::Idle || state == State::Rotating;
}

float VozadeDuriRaz::HeadingY() const {
    glm::quat q = gameObject()->rotation();
    // q and -q are the same turn; the turning rule reads the half with w >= 0.
    return q.w < 0.0f ? -q.y : q.y;
}

void VozadeDuriRaz::Fire() {
    if (!bullet) return;
    glm::vec3 at = bulletSpawnPos ? bulletSpawnPos->position() : gameObject()->position();
    SceneObject* shot = Engine::Current().Instantiate(*bullet, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (auto* flame = shot->GetComponent<FlameBullet>()) {
        flame->landingPos = landingPos;
        flame->shooter = gameObject();
        // It leaves through the hull's own box: the two never meet.
        flame->IgnoreShooter();
    }
    if (audioSource && fireSE) audioSource->PlayOneShot(fireSE);
    shotOut_ = true;
}

void VozadeDuriRaz::Start() {
    rotateY = HeadingY() == 0.0f ? 0.0f : 1.0f;
    if (SceneObject* holder = gameObject()->parent()) {
        if (SceneObject* row = holder->parent()) rowSpawner_ = row->GetComponent<MovingObjectSpawner>();
    }
}

void VozadeDuriRaz::Update() {
    switch (state) {
        case State::Idle:
            Drive();
            break;
        case State::Rotating:
            Rotate();
            break;
        case State::Aiming:
            Aim();
            break;
        case State::Firing:
            Cooldown();
            break;
    }
    ShowThreat();
    FollowCells();
}

void VozadeDuriRaz::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.collider) return;
    const std::string& tag = collision.gameObject->tag;
    if (tag != "Obstacle" && tag != "Log") return;
    for (Collider* own : gameObject()->GetComponents<Collider>())
        Physics::IgnoreCollision(*own, *collision.collider);
}

void VozadeDuriRaz::EnterWithReset(State next) {
    state = next;
    startRotateY = kNoStartRotateY;
    if (audioSource) audioSource->Stop();
}

void VozadeDuriRaz::Drive() {
    TurnBackAtRowEnd();
    if (std::abs(std::abs(HeadingY()) - rotateY) > kHeadingTolerance) {
        EnterWithReset(State::Rotating);
        return;
    }
    SceneObject& self = *gameObject();
    self.Translate(self.forward() * (movingSpeed * DeltaTime()));
    CentreOnSeam();
    Loop(movingSE);
}

// Too far out along the row, it heads back towards the middle.
void VozadeDuriRaz::TurnBackAtRowEnd() {
    if (!rowSpawner_ || !rowSpawner_->spawnPos) return;
    float z = gameObject()->position().z;
    if (std::abs(z) + kTurnBeforeRowEnd > std::abs(rowSpawner_->spawnPos->position().z)) {
        rotateY = z < 0.0f ? 0.0f : 1.0f;
    }
}

// A heading a hair off the row's axis carries it off the seam; it slides back as it drives.
void VozadeDuriRaz::CentreOnSeam() {
    SceneObject* self = gameObject();
    float x = self->localPosition.x;
    if (x == kSeamX || xMoving) return;
    xMoving = true;
    float duration = std::abs(std::abs(x) - kSeamX) / movingSpeed;
    Tween::LocalMoveX(self, kSeamX, duration)->OnComplete([self = Ref<VozadeDuriRaz>(this)] {
        if (self) self->xMoving = false;
    });
}

void VozadeDuriRaz::Rotate() {
    float y = HeadingY();
    if (startRotateY == kNoStartRotateY) startRotateY = y;
    if (std::abs(std::abs(y) - rotateY) < kSnapTolerance) {
        float sign = startRotateY > 0.0f ? 1.0f : -1.0f;
        gameObject()->SetRotation(Yaw(sign * rotateY * 180.0f));
        EnterWithReset(State::Idle);
        return;
    }
    bool positive = (y < 0.0f && rotateY == 0.0f) || (y > 0.0f && rotateY == 1.0f);
    float step = rotateSpeed * DeltaTime();
    gameObject()->Rotate({0.0f, positive ? step : -step, 0.0f});
    Loop(rotateSE);
}

void VozadeDuriRaz::Aim() {
    if (audioSource) {
        const auto& clip = audioSource->clip();
        if ((clip && clip == movingSE) || (clip && clip == rotateSE && audioSource->loop())) {
            audioSource->SetLoop(false);
            audioSource->Stop();
        }
    }
    SceneObject* character = player ? player->m_transform.get() : nullptr;
    SceneObject& self = *gameObject();
    bool inReach = character && glm::distance(character->position(), self.position()) <= maxAimingDis;
    if (PlayerStatus::playStatus != PlayStatus::Playing || !inReach) {
        // Back to driving; facing off the row's axis, it turns back before it moves on.
        state = State::Idle;
        if (animator) animator->SetBool("aiming", false);
        return;
    }
    glm::vec3 to = character->position() - self.position();
    to.y = 0.0f;
    if (glm::dot(to, to) > 0.0f) {
        // A long frame must not swing it past the character: at most the whole way.
        float share = std::min(1.0f, kAimTurnRate * DeltaTime());
        // The hull is a kinematic body: it follows its transform.
        self.SetRotation(glm::slerp(self.rotation(), LookRotation(to), share));
    }
    if (aimingTime < aimingSec) {
        aimingTime += DeltaTime();
        return;
    }
    if (animator) animator->SetTrigger("fire");
    landingPos = character->position();
    shotOut_ = false;
    aimingTime = 0.0f;
    state = State::Firing;
    isFiring = true;
}

void VozadeDuriRaz::Cooldown() {
    if (isFiring) return;
    if (!reloadSEPlayed) {
        if (audioSource && reloadSE) audioSource->PlayOneShot(reloadSE);
        reloadSEPlayed = true;
    }
    if (cooldownTime < cooldownSec) {
        cooldownTime += DeltaTime();
        return;
    }
    cooldownTime = 0.0f;
    state = State::Aiming;
    reloadSEPlayed = false;
}

void VozadeDuriRaz::Loop(const std::shared_ptr<AudioClip>& clip) {
    if (!audioSource || !clip) return;
    if (audioSource->clip() == clip && audioSource->loop()) return;
    audioSource->SetClip(clip);
    audioSource->SetLoop(true);
    audioSource->Play();
}

void VozadeDuriRaz::ShowThreat() {
    if (!threatZone) return;
    // Aiming, it follows the character: nowhere is in danger until the aim is done. Then the shot
    // goes where the character stood, whatever it does, until the bullet is out and shows its own.
    bool loaded = state == State::Firing && isFiring && !shotOut_;
    threatZone->active = loaded;
    threatZone->lethal = loaded;
    if (!loaded) return;
    // The flame arcs over everything between: only where it comes down is dangerous.
    glm::vec3 muzzle = bulletSpawnPos ? bulletSpawnPos->position() : gameObject()->position();
    threatZone->centre = FlameBullet::LandingPoint(muzzle, landingPos);
    threatZone->halfExtents = threatReach;
}

// The cells the strip blocked under the tank when it placed it, and every cell since, are kept
// on its standing place, which frees the last of them when the tank goes.
void VozadeDuriRaz::FollowCells() {
    TerrainGenerator* strip = TerrainGenerator::Instance;
    auto* place = GetComponent<StandingPlace>();
    if (!strip || !place) return;
    std::vector<glm::ivec2> under = strip->CellsUnder(*gameObject());
    std::vector<glm::ivec2> kept;
    std::vector<glm::ivec2> left;
    for (const glm::ivec2& at : place->cells) {
        bool stays = std::find(under.begin(), under.end(), at) != under.end();
        (stays ? kept : left).push_back(at);
    }
    strip->FreeCells(left);
    for (const glm::ivec2& at : under) {
        if (std::find(kept.begin(), kept.end(), at) != kept.end()) continue;
        RoadModel* road = strip->RoadAt(at.x);
        if (!road) continue;
        auto& obstacles = road->obstacleIndex;
        // A cell listed already is someone else's (a rock): it stays blocked, and not by the tank.
        if (std::find(obstacles.begin(), obstacles.end(), at.y) != obstacles.end()) continue;
        obstacles.push_back(at.y);
        kept.push_back(at);
    }
    place->cells = std::move(kept);
}

}  // namespace grue
