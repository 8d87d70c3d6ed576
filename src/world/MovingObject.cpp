#include "world/MovingObject.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "world/MovingObjectSpawner.h"

namespace grue {

void MovingObject::Update() {
    SceneObject* self = gameObject();
    if (isMoving) self->Translate(self->forward() * (speed * Engine::Current().clock().deltaTime()));
    if (HasCrossedRow()) Engine::Current().Destroy(self);
}

float MovingObject::HalfLength() const {
    auto* box = gameObject()->GetComponent<BoxCollider>();
    return box ? 0.5f * box->size.z * std::abs(gameObject()->lossyScale().z) : 0.5f;
}

// The object lives under its row's object holder; the row's spawn point marks how far from the
// middle a crossing object may get, on either side.
bool MovingObject::HasCrossedRow() const {
    SceneObject* holder = gameObject()->parent();
    SceneObject* row = holder ? holder->parent() : nullptr;
    auto* spawner = row ? row->GetComponent<MovingObjectSpawner>() : nullptr;
    if (!spawner || !spawner->spawnPos) return false;
    return std::abs(gameObject()->position().z) > std::abs(spawner->spawnPos->position().z);
}

// Logs and vehicles go straight through whatever stands on the row.
void MovingObject::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.collider || collision.gameObject->tag != "Obstacle") return;
    for (Collider* own : gameObject()->GetComponentsInChildren<Collider>(true)) {
        Physics::IgnoreCollision(*own, *collision.collider);
    }
}

}  // namespace grue
