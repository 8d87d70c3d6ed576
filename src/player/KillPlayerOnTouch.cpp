#include "player/KillPlayerOnTouch.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "state/PlayerStatus.h"

namespace grue {

void KillPlayerOnTouch::KillPlayer() {
    if (playerInRange && PlayerStatus::playStatus != PlayStatus::Dead && player) player->Die(causeOfDeath);
}

bool KillPlayerOnTouch::IsLethal() const {
    const std::string& tag = gameObject()->tag;
    return tag.find("Enemy") != std::string::npos || tag == "Water";
}

void KillPlayerOnTouch::OnCollisionEnter(const Collision& collision) {
    Player* touched = collision.gameObject ? collision.gameObject->GetComponentInParent<Player>() : nullptr;
    if (touched) player = touched;
    if (!player || !touched || !IsLethal()) return;
    bool passesThrough = causeOfDeath == CauseOfDeath::Flattened || causeOfDeath == CauseOfDeath::Bombed;
    if (PlayerStatus::playStatus != PlayStatus::Playing) {
        // A body lying in the road must not be shoved along by the traffic.
        if (passesThrough || causeOfDeath == CauseOfDeath::Accident) PassThrough(collision);
        return;
    }
    // The flattened or blown-up body stays where it was hit while the hazard goes on through.
    if (passesThrough) PassThrough(collision);
    player->Die(causeOfDeath);
}

void KillPlayerOnTouch::PassThrough(const Collision& collision) {
    if (!collision.collider) return;
    for (Collider* own : gameObject()->GetComponentsInChildren<Collider>(true)) {
        Physics::IgnoreCollision(*own, *collision.collider);
    }
}

}  // namespace grue
