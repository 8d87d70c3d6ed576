#include "creatures/DetectorRerivazo.h"

#include <algorithm>

#include "creatures/Rerivazo.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

namespace grue {
namespace {

// Another hostile object, "Enemy" and "EnemyWoman" alike; the creature's own body stands in its
// blast zone too, and is no prey of its own.
SceneObject* HostileOf(const Collider& collider, const Rerivazo& creature) {
    SceneObject* object = collider.gameObject();
    if (!object || object == creature.gameObject()) return nullptr;
    return object->tag.find("Enemy") != std::string::npos ? object : nullptr;
}

}  // namespace

void DetectorRerivazo::OnTriggerEnter(Collider& other) {
    Rerivazo* creature = rerivazo.get();
    SceneObject* enemy = creature ? HostileOf(other, *creature) : nullptr;
    if (enemy) creature->enemies.emplace_back(enemy);
}

void DetectorRerivazo::OnTriggerExit(Collider& other) {
    Rerivazo* creature = rerivazo.get();
    SceneObject* enemy = creature ? HostileOf(other, *creature) : nullptr;
    if (!enemy) return;
    auto& listed = creature->enemies;
    auto at = std::find_if(listed.begin(), listed.end(), [enemy](const Ref<SceneObject>& e) { return e.get() == enemy; });
    if (at != listed.end()) listed.erase(at);
}

}  // namespace grue
