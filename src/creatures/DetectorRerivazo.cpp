#include "creatures/DetectorRerivazo.h"

#include <algorithm>

#include "creatures/Rerivazo.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace grue {
namespace {

// "Enemy" and "EnemyWoman" alike.
SceneObject* HostileOf(const Collider& collider) {
    SceneObject* object = collider.gameObject();
    return object && object->tag.find("Enemy") != std::string::npos ? object : nullptr;
}

}  // namespace

void DetectorRerivazo::OnTriggerEnter(Collider& other) {
    Rerivazo* creature = rerivazo.get();
    SceneObject* enemy = HostileOf(other);
    if (creature && enemy) creature->enemies.emplace_back(enemy);
}

void DetectorRerivazo::OnTriggerExit(Collider& other) {
    Rerivazo* creature = rerivazo.get();
    SceneObject* enemy = HostileOf(other);
    if (!creature || !enemy) return;
    auto& listed = creature->enemies;
    auto at = std::find_if(listed.begin(), listed.end(), [enemy](const Ref<SceneObject>& e) { return e.get() == enemy; });
    if (at != listed.end()) listed.erase(at);
}

}  // namespace grue
