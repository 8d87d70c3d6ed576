#include "platform/physics/BulletLinks.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace grue {
namespace {

// Tags in the user index; Bullet leaves it at -1 for objects that are not ours.
enum Kind : int { kColliderObject = 1, kBodyObject = 2 };

}  // namespace

void LinkTo(btCollisionObject& object, Collider& collider) {
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderObject);
}

void LinkTo(btCollisionObject& object, Rigidbody& body) {
    object.setUserPointer(&body);
    object.setUserIndex(kBodyObject);
}

Collider* ColliderAt(const btCollisionObject& object, int childIndex) {
    switch (object.getUserIndex()) {
        case kColliderObject:
            return static_cast<Collider*>(object.getUserPointer());
        case kBodyObject: {
            // Contacts made before the body's parts changed may name a part that is gone.
            const auto& parts = static_cast<Rigidbody*>(object.getUserPointer())->colliders();
            if (childIndex < 0 || childIndex >= static_cast<int>(parts.size())) return nullptr;
            return parts[childIndex];
        }
        default:
            return nullptr;
    }
}

Rigidbody* BodyOf(const btCollisionObject& object) {
    switch (object.getUserIndex()) {
        case kColliderObject:
            return static_cast<Collider*>(object.getUserPointer())->attachedRigidbody();
        case kBodyObject:
            return static_cast<Rigidbody*>(object.getUserPointer());
        default:
            return nullptr;
    }
}

bool IsDynamic(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyObject && !object.isStaticOrKinematicObject();
}

}  // namespace grue
