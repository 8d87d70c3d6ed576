#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/physics/Pose.h"
#include "platform/physics/ShapeDesc.h"

class btCollisionObject;

namespace grue {

class PhysicsWorld;
class Rigidbody;

// A solid or trigger volume on a scene object. Under a Rigidbody (on its object or an ancestor) a
// solid collider is part of that body; without one it is static, and still follows its transform
// when scripts move it. Triggers report overlaps and push nothing. The authored values may change
// at any time; the next physics step or query rebuilds what changed. The size scales with the
// object's lossy scale. The body a collider belongs to is settled when the collider, or a body
// above it, is enabled: moving a live collider under another body is not noticed.
class Collider : public Component {
public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // offset from the object's origin, in its local space

    ~Collider() override;

    // The body this collider belongs to while it is in the physics world (solid part or trigger).
    Rigidbody* attachedRigidbody() const { return body_; }
    bool inWorld() const { return world_ != nullptr; }
    // Order of joining the physics world; reports and query results follow it, so runs repeat.
    std::uint64_t serial() const { return serial_; }

    // The shape for the given world scale of the object.
    virtual ShapeDesc Describe(const glm::vec3& lossyScale) const = 0;

protected:
    Collider();
    // Copies the authored values only: a copy builds its own Bullet side when it becomes live.
    Collider(const Collider& other);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void OnEnable() final;
    void OnDisable() final;

    // The centre of the volume in the world, turned as the object.
    Pose WorldPose(const glm::vec3& lossyScale) const;
    // Builds the shape when it is missing or its desc changed; true when it did.
    bool RefreshShape(const ShapeDesc& desc);
    // Own Bullet object, for static colliders and triggers.
    void LinkStandalone();
    void UnlinkStandalone();
    // Follows the object's transform and size; a static solid that moved wakes the bodies near it.
    void PushStandalone();

    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::uint64_t serial_ = 0;
    bool placed_ = false;
    bool placedAsTrigger_ = false;
    ShapeDesc builtDesc_;
    Pose builtPose_;  // world pose of the own object, or pose relative to the body
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
};

}  // namespace grue
