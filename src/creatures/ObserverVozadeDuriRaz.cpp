#include "creatures/ObserverVozadeDuriRaz.h"

#include "creatures/VozadeDuriRaz.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

Player* PlayerOf(const SceneObject* object) {
    return object ? object->GetComponentInParent<Player>() : nullptr;
}

}  // namespace

void ObserverVozadeDuriRaz::OnTriggerEnter(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing || !vozadeDuriRaz || !vozadeDuriRaz->IsIdle()) return;
    if (Player* character = PlayerOf(other.gameObject())) {
        player = character;
        playerInRange = true;
    }
}

void ObserverVozadeDuriRaz::OnTriggerExit(Collider& other) {
    if (PlayerStatus::playStatus != PlayStatus::Playing) return;
    if (Player* character = PlayerOf(other.gameObject())) {
        player = character;
        playerInRange = false;
    }
}

void ObserverVozadeDuriRaz::Update() {
    if (!playerInRange || !vozadeDuriRaz || !vozadeDuriRaz->IsIdle()) return;
    if (PlayerStatus::playStatus != PlayStatus::Playing) {
        playerInRange = false;
        return;
    }
    if (!player || !Sees(*player)) return;
    vozadeDuriRaz->player = player;
    if (animator) animator->SetBool("aiming", true);
    vozadeDuriRaz->state = VozadeDuriRaz::State::Aiming;
}

// Nothing stands between the tank and the middle of the character's body. (The character's
// position is that middle already, so the ray is aimed there without a lift.) The ray leaves from
// the tank's position; its own hull does not count.
bool ObserverVozadeDuriRaz::Sees(const Player& character) const {
    if (!character.m_transform) return false;
    SceneObject& tank = *vozadeDuriRaz->gameObject();
    glm::vec3 from = tank.position();
    glm::vec3 direction = character.m_transform->position() - from;
    if (glm::dot(direction, direction) <= 0.0f) return false;
    if (auto* hull = tank.GetComponent<BoxCollider>()) {
        from += glm::normalize(direction) * glm::length(0.5f * hull->size * tank.lossyScale());
    }
    RaycastHit hit;
    if (!Physics::Raycast(from, direction, std::numeric_limits<float>::infinity(),
                          Physics::DefaultRaycastLayers, &hit)) {
        return false;
    }
    return PlayerOf(hit.gameObject) != nullptr;
}

}  // namespace grue
