#pragma once

class btCollisionObject;

namespace grue {

class Collider;
class Rigidbody;

// Ties Bullet objects back to the components they stand for: an object is either a collider's own
// (static or trigger) or a rigid body whose compound children are its solid colliders.
void LinkTo(btCollisionObject& object, Collider& collider);
void LinkTo(btCollisionObject& object, Rigidbody& body);

// The collider behind a contact or hit; childIndex picks the part of a compound body.
Collider* ColliderAt(const btCollisionObject& object, int childIndex);
// The rigid body the object belongs to, or null for a static collider.
Rigidbody* BodyOf(const btCollisionObject& object);
// Moved by the simulation (not static, not kinematic, not a trigger).
bool IsDynamic(const btCollisionObject& object);

}  // namespace grue
