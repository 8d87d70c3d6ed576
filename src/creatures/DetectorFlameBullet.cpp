/*
 * Records on the bullet itself who is inside the blast zone, where FlameBullet::Explode reads it
 * to choose its victims.
 */
#include "creatures/DetectorFlameBullet.h"

#include <algorithm>

#include "creatures/FlameBullet.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {

void DetectorFlameBullet::OnTriggerEnter(Collider& other) {
    SceneObject* object = other.gameObject();
    if (!bullet || !object) return;
    // An object can be listed more than once, one entry for each enter; an exit removes one entry,
    // and Explode skips repeats.
    if (object->tag == "Enemy") bullet->enemies.emplace_back(object);
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    if (Player* character = object->GetComponentInParent<Player>()) {
        bullet->player = character;
        bullet->playerInRange = true;
    }
}

void DetectorFlameBullet::OnTriggerExit(Collider& other) {
    SceneObject* object = other.gameObject();
    if (!bullet || !object) return;
    if (object->tag == "Enemy") {
        auto& enemies = bullet->enemies;
        auto it = std::find(enemies.begin(), enemies.end(), object);
        if (it != enemies.end()) enemies.erase(it);
    }
    // Cleared whatever the play status, while an entry counts only during play.
    if (object->GetComponentInParent<Player>()) bullet->playerInRange = false;
}

}  // namespace grue
