/*
 * Splits detection into two stages: the trigger callbacks record who is in the zone, and Update
 * then casts a ray each frame until it has a clear view. Only a hit on that same recorded player
 * switches on the creature's tracking.
 */
#include "creatures/ObserverRerivazo.h"

#include "creatures/Rerivazo.h"
#include "creatures/TouchedPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// It looks a little above the character's middle, so a kerb or the floor does not hide it.
constexpr glm::vec3 kSightLift{0.0f, 0.5f, 0.0f};

}  // namespace

void ObserverRerivazo::OnTriggerEnter(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    Rerivazo* creature = rerivazo.get();
    // A character that enters while the creature is busy is not recorded by this call.
    if (!creature || !creature->IsIdle()) return;
    if (Player* seen = TouchedPlayer(other)) {
        player = seen;
        playerInRange = true;
    }
}

void ObserverRerivazo::OnTriggerExit(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    if (Player* seen = TouchedPlayer(other)) {
        player = seen;
        playerInRange = false;
    }
}

void ObserverRerivazo::Update() {
    if (!playerInRange) return;
    // OnTriggerExit ignores exits outside play, so the flag is dropped here instead of surviving
    // into later play.
    if (PlayerStatus::playStatus != PlayStatus::Playing) {
        playerInRange = false;
        return;
    }
    Player* character = player.get();
    SceneObject* model = character ? character->m_transform.get() : nullptr;
    Rerivazo* creature = rerivazo.get();
    if (!model || !creature) return;
    glm::vec3 from = gameObject()->position();
    RaycastHit hit;
    // The ray has no length limit, and meeting nothing at all counts as not seen.
    if (!Physics::Raycast(from, model->position() - from + kSightLift, INFINITY, Physics::DefaultRaycastLayers,
                          &hit)) {
        return;
    }
    if (!hit.collider || TouchedPlayer(*hit.collider) != character) return;
    creature->player = character;
    if (Animator* a = animator.get()) a->SetBool(Rerivazo::kTrackingParameter, true);
    creature->playerInTrackRange = true;
}

}  // namespace grue
