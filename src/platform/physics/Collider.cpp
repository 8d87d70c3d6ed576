/*
 * Keeps a collider's Bullet side in step with its scene object. Enabling and disabling join and
 * leave the physics world; the standalone methods manage the collision object of a collider that
 * has its own. LinkStandalone builds it, PushStandalone carries later changes over, and
 * UnlinkStandalone takes it out. The built desc and pose are remembered so that unchanged
 * colliders cost little.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletLinks.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"

namespace grue {

Collider::Collider() = default;

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

Pose Collider::WorldPose(const glm::vec3& lossyScale) const {
    glm::quat rotation = gameObject()->rotation();
    // The offset is scaled before it is turned: centre (1, 0, 0) at scale 2, turned 90 degrees
    // about y, lands at (0, 0, -2).
    return {gameObject()->position() + rotation * (center * lossyScale), rotation};
}

bool Collider::RefreshShape(const ShapeDesc& desc) {
    if (shape_ && desc == builtDesc_) return false;
    // This frees the previous shape, so a caller whose Bullet object still points to it must set
    // the new one straight away.
    shape_ = BuildShape(desc);
    builtDesc_ = desc;
    return true;
}

void Collider::LinkStandalone() {
    glm::vec3 scale = gameObject()->lossyScale();
    RefreshShape(Describe(scale));
    builtPose_ = WorldPose(scale);
    object_ = std::make_unique<btCollisionObject>();
    object_->setCollisionShape(shape_.get());
    object_->setWorldTransform(ToBullet(builtPose_));
    object_->setInterpolationWorldTransform(object_->getWorldTransform());
    LinkTo(*object_, *this);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (placedAsTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        // Triggers keep testing against bodies that have fallen asleep inside them.
        object_->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Like Bullet's own static bodies: only awake bodies test against it.
        object_->setActivationState(ISLAND_SLEEPING);
    }
    object_->setCollisionFlags(flags);
    world_->bullet().addCollisionObject(object_.get());
}

void Collider::UnlinkStandalone() {
    // Bullet's world holds a plain pointer, so the object must leave it before being freed.
    world_->bullet().removeCollisionObject(object_.get());
    object_.reset();
}

void Collider::PushStandalone() {
    glm::vec3 scale = gameObject()->lossyScale();
    ShapeDesc desc = Describe(scale);
    Pose pose = WorldPose(scale);
    if (desc == builtDesc_ && pose == builtPose_) return;
    btVector3 oldMin, oldMax;
    // The old bounds must be read now, while the old shape and transform are still in place.
    object_->getCollisionShape()->getAabb(object_->getWorldTransform(), oldMin, oldMax);
    if (RefreshShape(desc)) object_->setCollisionShape(shape_.get());
    builtPose_ = pose;
    object_->setWorldTransform(ToBullet(pose));
    object_->setInterpolationWorldTransform(object_->getWorldTransform());
    world_->bullet().updateSingleAabb(object_.get());
    if (placedAsTrigger_ || body_) return;
    btVector3 newMin, newMax;
    object_->getCollisionShape()->getAabb(object_->getWorldTransform(), newMin, newMax);
    // The box covers both places: bodies that rested on the old one may have lost their support,
    // and those at the new one may now be hit.
    oldMin.setMin(newMin);
    oldMax.setMax(newMax);
    world_->WakeBodiesIn(ToGlm(oldMin), ToGlm(oldMax));
}

}  // namespace grue
