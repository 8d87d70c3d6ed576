/*
 * Runs a walking bomb as a three-state machine stepped once per Update: it spins while idle,
 * chases the character, then charges and bursts. Tracking can fall back to idle, but nothing here
 * leaves bombing. Each frame first refreshes playerInRange, which KillPlayer reads later in the
 * same frame, and ends by setting the threat zone from the state just reached. The charge, blast
 * and removal timers run down one after another, and isBombed keeps the burst effect to a single
 * time.
 */
#include "creatures/Rerivazo.h"

#include <algorithm>
#include <cmath>

#include "effects/ModelUtil.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "player/Player.h"
#include "services/AchievementManager.h"
#include "state/PlayerStatus.h"
#include "world/StandingPlace.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

// An enemy caught in the blast dissolves over half a second and goes at once after.
constexpr float kEnemyDissolveSec = 0.5f;
constexpr float kEnemyDestroyDelay = 0.0f;
// The illusion model a creature wears under the woman illusion of a magic circle.
constexpr const char* kIllusionModel = "C29(Clone)";

bool Contains(const std::string& tag, const char* part) { return tag.find(part) != std::string::npos; }

}  // namespace

void Rerivazo::Awake() {
    state = State::Idle;
    if (SphereCollider* blast = bombCollider.get()) blast->radius = bombRadius;
}

float Rerivazo::DistanceToCharacter() const {
    Player* character = player.get();
    SceneObject* model = character ? character->m_transform.get() : nullptr;
    // With no character or model the distance is infinite, so no finite range is met;
    // UpdateTracking relies on this before it dereferences player.
    if (!model) return INFINITY;
    return glm::distance(model->position(), gameObject()->position());
}

void Rerivazo::Update() {
    playerInRange = player && DistanceToCharacter() < bombRadius;
    switch (state) {
        case State::Idle:
            UpdateIdle();
            break;
        case State::Tracking:
            UpdateTracking();
            break;
        case State::Bombing:
            UpdateBombing();
            break;
    }
    KeepThreatZone();
}

void Rerivazo::UpdateIdle() {
    // A clip still set means the chase sound has yet to be silenced; clearing it makes this run
    // once per return to idle.
    if (SoundSource* source = audioSource.get(); source && source->clip()) {
        source->SetClip(nullptr);
        source->Stop();
    }
    gameObject()->Rotate({0.0f, spinSpeed * Engine::Current().clock().deltaTime(), 0.0f});
    SetAgentActive(false);
    if (playerInTrackRange) state = State::Tracking;
}

void Rerivazo::UpdateTracking() {
    SoundSource* source = audioSource.get();
    // Started only when the clip differs, because calling Play every frame would keep restarting
    // the loop.
    if (source && source->clip() != movingSE1) {
        source->SetClip(movingSE1);
        source->SetLoop(true);
        source->Play();
    }
    float distance = DistanceToCharacter();
    if (PlayerStatus::playStatus == PlayStatus::Playing && distance <= maxTrackDis) {
        LeaveStandingPlace();
        SetAgentActive(true);
        glm::vec3 target = player->m_transform->position();
        if (NavMeshAgent* walker = agent.get()) walker->SetDestination(target);
        // It turns about the vertical only: a waddler does not tip over towards a hop.
        SceneObject& self = *gameObject();
        self.LookAt({target.x, self.position().y, target.z});
        if (distance < startBombRadius) {
            SetAgentActive(false);
            if (Animator* a = animator.get()) a->SetTrigger(kBombTrigger);
            state = State::Bombing;
            if (source) {
                source->Stop();
                source->SetClip(chargeSE);
                source->Play();
            }
        }
        return;
    }
    state = State::Idle;
    // If this stayed set, idle would go straight back to tracking on the next frame; a new chase
    // waits until it is set again.
    playerInTrackRange = false;
    if (Animator* a = animator.get()) a->SetBool(kTrackingParameter, false);
}

void Rerivazo::UpdateBombing() {
    float dt = Engine::Current().clock().deltaTime();
    // The frame that uses up the charge still returns, so the burst comes on the next one.
    if (chargeTime > 0.0f) {
        chargeTime -= dt;
        return;
    }
    PlayBombEffect();
    // The window is tested before it is reduced: with 0.05 s left at 0.02 s a frame there are
    // three deadly frames, at 0.05, 0.03 and 0.01, and the removal countdown starts on the fourth.
    if (bombingTime > 0.0f) {
        KillPlayer();
        bombingTime -= dt;
        return;
    }
    if (dieTime > 0.0f) {
        dieTime -= dt;
        // Checked inside the countdown, so removal is requested only on the frame that crosses
        // zero.
        if (dieTime <= 0.0f) Engine::Current().Destroy(gameObject());
    }
}

void Rerivazo::KillPlayer() {
    if (playerInRange && PlayerStatus::playStatus != PlayStatus::Dead) player->Die(causeOfDeath);
    for (const Ref<SceneObject>& listed : enemies) {
        SceneObject* enemy = listed.get();
        if (!enemy) continue;
        // A dissolving enemy can stay listed for several blast frames; without this check each of
        // them would start another dissolve and report to the achievements again.
        bool given = std::any_of(handedOver_.begin(), handedOver_.end(),
                                 [enemy](const Ref<SceneObject>& done) { return done.get() == enemy; });
        if (given) continue;
        handedOver_.emplace_back(enemy);
        StartCoroutine(ModelUtil::DestroyObject(enemy, kEnemyDissolveSec, kEnemyDestroyDelay));
        if (AchievementManager::Instance) AchievementManager::Instance->GetCompanion();
    }
}

void Rerivazo::PlayBombEffect() {
    // UpdateBombing calls this every frame once the charge is gone; only the first call gets past
    // here.
    if (isBombed) return;
    // A touch can start the burst in mid-chase, with the agent still walking.
    SetAgentActive(false);
    if (ParticleSystem* blast = ps.get()) blast->Play();
    if (SoundSource* source = audioSource.get()) {
        source->Stop();
        source->PlayOneShot(explosionSE);
    }
    ModelUtil::SetDissolve(gameObject(), 1.0f);
    isBombed = true;
    if (Contains(gameObject()->tag, "Woman")) {
        if (SceneObject* illusion = gameObject()->Find(kIllusionModel)) Engine::Current().Destroy(illusion);
    }
}

// Its body is a touch-only volume (see its template), so touches arrive as entries.
void Rerivazo::OnTriggerEnter(Collider& other) {
    SceneObject* touched = other.gameObject();
    if (!touched || !Contains(touched->tag, "Enemy") || isBombed) return;
    state = State::Bombing;
    // No swelling after a touch: the next UpdateBombing finds no charge left and bursts at once.
    chargeTime = 0.0f;
}

void Rerivazo::SetAgentActive(bool active) {
    NavMeshAgent* walker = agent.get();
    if (!walker || walker->isActiveAndEnabled() == active) return;
    walker->SetEnabled(active);
}

// Once it sets off it no longer stands in the way of a hop where it waited.
void Rerivazo::LeaveStandingPlace() {
    if (leftStandingPlace_) return;
    leftStandingPlace_ = true;
    if (auto* place = gameObject()->GetComponent<StandingPlace>()) place->Leave();
}

void Rerivazo::KeepThreatZone() {
    ThreatZone* zone = threatZone.get();
    if (!zone) return;
    SceneObject& self = *gameObject();
    if (state == State::Idle) {
        BoxCollider* watch = watchZone.get();
        zone->active = watch != nullptr;
        if (!watch) return;
        // It spins, so its sight reaches as far every way as the zone's longer side.
        glm::vec3 half = 0.5f * glm::abs(watch->size * watch->gameObject()->lossyScale());
        // For example, half extents of (1, 1, 4) become (4, 1, 4).
        float reach = std::max(half.x, half.z);
        zone->centre = watch->gameObject()->position();
        zone->halfExtents = {reach, half.y, reach};
        return;
    }
    // True through the chase and the charge, and after the burst until the blast window runs out.
    bool blasting = !isBombed || bombingTime > 0.0f;
    zone->active = blasting;
    // Swelling, it bursts whatever the character does.
    zone->lethal = state == State::Bombing;
    zone->centre = self.position();
    zone->halfExtents = glm::vec3(bombRadius);
}

}  // namespace grue
