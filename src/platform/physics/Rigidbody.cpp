/*
 * Keeps a scene object's pose, settings and colliders in step with a Bullet body whose shape is a
 * compound of those colliders. The Bullet side exists only between Link and Unlink; before that,
 * speeds wait in plain fields for Link to hand over. In a fixed step Sync, ApplyCommands, the
 * simulation and Pull follow in that order. Changes by scripts are found by comparison with what
 * was last applied: applied_ for settings, builtDesc_ and builtPose_ for parts, syncedPose_ for
 * the transform.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletLinks.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace grue {
namespace {

// Bullet cannot simulate a massless dynamic body.
constexpr float kMinMass = 1e-7f;
// Speeds below which a body at rest may fall asleep (Bullet's defaults would put a slowly
// drifting body to sleep).
constexpr float kSleepLinearSpeed = 0.1f;
constexpr float kSleepAngularSpeed = 0.1f;

// Gives 0 for a frozen axis and 1 for a free one. Freezing only Y yields (1, 0, 1), which turns a
// velocity of (3, 5, 2) into (3, 0, 2).
btVector3 Keep(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
               RigidbodyConstraints z) {
    return {HasAny(constraints, x) ? 0.0f : 1.0f, HasAny(constraints, y) ? 0.0f : 1.0f,
            HasAny(constraints, z) ? 0.0f : 1.0f};
}

btVector3 LinearFactor(RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    return Keep(c, R::FreezePositionX, R::FreezePositionY, R::FreezePositionZ);
}

btVector3 AngularFactor(RigidbodyConstraints c) {
    using R = RigidbodyConstraints;
    return Keep(c, R::FreezeRotationX, R::FreezeRotationY, R::FreezeRotationZ);
}

// The part's placement relative to the body's object.
Pose RelativePose(const Collider& part, const SceneObject& bodyObject, const glm::vec3& lossyScale) {
    // On the body's own object the rotations cancel out. Leaving them out avoids rounding that
    // SyncParts, which compares poses exactly, would take for a move.
    if (part.gameObject() == &bodyObject) {
        return {part.center * lossyScale, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    }
    glm::quat partRotation = part.gameObject()->rotation();
    glm::vec3 partCenter = part.gameObject()->position() + partRotation * (part.center * lossyScale);
    glm::quat inverse = glm::inverse(bodyObject.rotation());
    // With an unturned body at (10, 0, 0) and a part centred at (12, 1, 0) in the world, the
    // relative position is (2, 1, 0).
    return {inverse * (partCenter - bodyObject.position()), glm::normalize(inverse * partRotation)};
}

}  // namespace

Rigidbody::Rigidbody() = default;

// Speeds, queued commands and the Bullet objects are not copied; the copy gets its own body in
// Link.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other),
      mass(other.mass),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      constraints(other.constraints) {}

Rigidbody::~Rigidbody() {
    // Unlink clears world_, so a body already disabled is not removed twice.
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

// --- state and commands ---

glm::vec3 Rigidbody::velocity() const {
    return body_ ? ToGlm(body_->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    // Bullet's linear factor stops forces on frozen axes but not a speed set directly.
    glm::vec3 kept = velocity * ToGlm(LinearFactor(constraints));
    // Without a body the speed is stored until Link; on a linked body that is not simulated the
    // call has no effect.
    if (!body_) {
        velocity_ = kept;
    } else if (Simulated()) {
        body_->setLinearVelocity(ToBullet(kept));
        body_->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? ToGlm(body_->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    glm::vec3 kept = angularVelocity * ToGlm(AngularFactor(constraints));
    if (!body_) {
        angularVelocity_ = kept;
    } else if (Simulated()) {
        body_->setAngularVelocity(ToBullet(kept));
        body_->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode) {
    // Forces given between two steps add up: (1, 0, 0) and (0, 2, 0) act as (1, 2, 0).
    pendingForce_ += force;
}

glm::vec3 Rigidbody::position() const {
    // While linked, the answer is Bullet's pose, so a transform changed by a script shows here
    // only after the next sync.
    return body_ ? ToGlm(body_->getWorldTransform().getOrigin()) : gameObject()->position();
}

glm::quat Rigidbody::rotation() const {
    return body_ ? ToGlm(body_->getWorldTransform().getRotation()) : gameObject()->rotation();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // Waits for ApplyCommands; of several targets set before a step, the last one counts.
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    moveRotation_ = glm::normalize(rotation);
}

void Rigidbody::Sleep() {
    if (!Simulated()) return;
    // Speeds are cleared so that the body does not resume its old motion when woken.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (Simulated()) body_->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return Simulated() && body_->getActivationState() == ISLAND_SLEEPING;
}

// --- Bullet side ---

Rigidbody::Settings Rigidbody::WantedSettings() const {
    // Masses of 0 and -2 both become the minimum, so switching between them does not count as a
    // change.
    return {std::max(mass, kMinMass), useGravity, isKinematic, constraints};
}

void Rigidbody::Link(PhysicsWorld& world) {
    world_ = &world;
    compound_ = std::make_unique<btCompoundShape>();
    // The mass of 1 is provisional: Configure sets the wanted one before the body enters the
    // world.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound_.get());
    body_ = std::make_unique<btRigidBody>(info);
    LinkTo(*body_, *this);
    syncedPose_ = {gameObject()->position(), gameObject()->rotation()};
    body_->setWorldTransform(ToBullet(syncedPose_));
    // Bullet derives a kinematic body's velocity from the gap between these two poses; left apart,
    // they would give it a false speed in its first step.
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    body_->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    applied_ = WantedSettings();
    Configure();
    // Must follow Configure, because adding the body already runs the pair filter, which reads the
    // kinematic flag.
    world_->bullet().addRigidBody(body_.get());
    if (Simulated()) {
        body_->setLinearVelocity(ToBullet(velocity_));
        body_->setAngularVelocity(ToBullet(angularVelocity_));
    }
}

void Rigidbody::Unlink() {
    // The body has to leave the world before it is freed, and is freed before the compound it
    // points to.
    world_->bullet().removeRigidBody(body_.get());
    body_.reset();
    compound_.reset();
    parts_.clear();
    // A body enabled again starts at rest, unless a speed is set in the meantime.
    velocity_ = glm::vec3(0.0f);
    angularVelocity_ = glm::vec3(0.0f);
    pendingForce_ = glm::vec3(0.0f);
    movePosition_.reset();
    moveRotation_.reset();
    world_ = nullptr;
}

void Rigidbody::AddPart(Collider& collider) {
    parts_.push_back(&collider);
    RebuildCompound();
}

void Rigidbody::RemovePart(Collider& collider) {
    std::erase(parts_, &collider);
    RebuildCompound();
}

void Rigidbody::RebuildCompound() {
    // The compound is edited in place: Bullet notices the change by its revision count and keeps
    // the body's contact pairs.
    for (int i = compound_->getNumChildShapes() - 1; i >= 0; --i) compound_->removeChildShapeByIndex(i);
    // Child indices follow the order of parts_; SyncParts relies on this when it updates child i.
    for (Collider* part : parts_) {
        glm::vec3 scale = part->gameObject()->lossyScale();
        part->RefreshShape(part->Describe(scale));
        part->builtPose_ = RelativePose(*part, *gameObject(), scale);
        compound_->addChildShape(ToBullet(part->builtPose_), part->shape_.get());
    }
    UpdateMass();
    // The step does not refresh the bounds of a sleeping body, so a changed shape has to do it
    // here.
    world_->bullet().updateSingleAabb(body_.get());
}

void Rigidbody::UpdateMass() {
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (applied_.kinematic) {
        // Kinematic bodies are immovable to the solver: no inverse mass, no inverse inertia.
        body_->setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps marks a massless body static; a kinematic one moves.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia(0, 0, 0);
        // Bullet approximates a compound's inertia by its bounding box, so it must be computed
        // anew whenever parts change.
        compound_->calculateLocalInertia(applied_.mass, inertia);
        body_->setMassProps(applied_.mass, inertia);
    }
    body_->setCollisionFlags(flags);
    // setMassProps stores only the local inertia; the world-space tensor is derived from it here.
    body_->updateInertiaTensor();
}

void Rigidbody::Configure() {
    UpdateMass();
    bool gravity = applied_.useGravity && !applied_.kinematic;
    // Without this flag, addRigidBody would give a dynamic body the world's gravity again, undoing
    // useGravity being off.
    body_->setFlags(gravity ? body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                            : body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(gravity ? btVector3(0.0f, PhysicsWorld::kGravity, 0.0f) : btVector3(0, 0, 0));
    body_->setLinearFactor(LinearFactor(applied_.constraints));
    body_->setAngularFactor(AngularFactor(applied_.constraints));
    // Removes speed already present on newly frozen axes: freezing X at (2, 0, 1) leaves (0, 0,
    // 1).
    body_->setLinearVelocity(body_->getLinearVelocity() * body_->getLinearFactor());
    body_->setAngularVelocity(body_->getAngularVelocity() * body_->getAngularFactor());
    if (applied_.kinematic) {
        body_->forceActivationState(DISABLE_DEACTIVATION);
    } else if (body_->getActivationState() == DISABLE_DEACTIVATION) {
        // The plain setActivationState does not leave DISABLE_DEACTIVATION, so a body turned
        // dynamic could never sleep without forcing it.
        body_->forceActivationState(ACTIVE_TAG);
    }
    body_->activate(true);
}

void Rigidbody::Sync() {
    // Settings go first because the later steps treat kinematic and dynamic bodies differently.
    ApplySettings();
    SyncParts();
    SyncPose();
}

void Rigidbody::ApplySettings() {
    Settings wanted = WantedSettings();
    if (wanted == applied_) return;
    // Whether a pair may touch depends on the kinematic switch: Bullet must pair the body anew.
    bool repair = wanted.kinematic != applied_.kinematic;
    if (repair) {
        world_->bullet().removeRigidBody(body_.get());
        // Neither a speed derived from scripted moves nor one left from the fall carries over.
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    applied_ = wanted;
    Configure();
    if (repair) world_->bullet().addRigidBody(body_.get());
}

void Rigidbody::SyncParts() {
    bool moved = false;
    for (int i = 0; i < static_cast<int>(parts_.size()); ++i) {
        Collider& part = *parts_[i];
        glm::vec3 scale = part.gameObject()->lossyScale();
        // A changed shape needs a full rebuild, which also renews the poses of all parts, so
        // nothing is left to do afterwards.
        if (!(part.Describe(scale) == part.builtDesc_)) {
            RebuildCompound();
            return;
        }
        Pose pose = RelativePose(part, *gameObject(), scale);
        if (pose == part.builtPose_) continue;
        part.builtPose_ = pose;
        // Passing false puts off the bounds, which are then recalculated once after the loop
        // instead of per part.
        compound_->updateChildTransform(i, ToBullet(pose), false);
        moved = true;
    }
    if (!moved) return;
    compound_->recalculateLocalAabb();
    UpdateMass();
    world_->bullet().updateSingleAabb(body_.get());
}

void Rigidbody::SyncPose() {
    Pose now{gameObject()->position(), gameObject()->rotation()};
    // Without this return a dynamic body would be woken at every sync and could not stay asleep.
    if (now == syncedPose_) return;
    syncedPose_ = now;
    body_->setWorldTransform(ToBullet(now));
    // A kinematic body keeps its previous pose for Bullet to derive its velocity from; a dynamic
    // one is placed there outright.
    if (Simulated()) {
        body_->setInterpolationWorldTransform(body_->getWorldTransform());
        body_->activate(true);
    }
    world_->bullet().updateSingleAabb(body_.get());
}

void Rigidbody::ApplyCommands() {
    if (movePosition_ || moveRotation_) {
        // Starting from the current transform keeps the rotation when only a position was queued,
        // and the other way round.
        btTransform t = body_->getWorldTransform();
        if (movePosition_) t.setOrigin(ToBullet(*movePosition_));
        if (moveRotation_) t.setRotation(ToBullet(*moveRotation_));
        movePosition_.reset();
        moveRotation_.reset();
        body_->setWorldTransform(t);
        if (Simulated()) {
            body_->setInterpolationWorldTransform(t);
            body_->activate(true);
        }
        world_->bullet().updateSingleAabb(body_.get());
        // Makes Pull write the pose back even for a kinematic body, which it otherwise skips.
        movedThisStep_ = true;
    }
    // Bullet clears forces after the step, so each acts for one step only. The zero test keeps an
    // empty sum from waking a sleeping body.
    if (pendingForce_ != glm::vec3(0.0f) && Simulated()) {
        body_->applyCentralForce(ToBullet(pendingForce_));
        body_->activate(true);
    }
    // Dropped even if unused, so that forces on a kinematic body do not pile up and act at once
    // when it turns dynamic.
    pendingForce_ = glm::vec3(0.0f);
}

void Rigidbody::Pull() {
    bool simulated = Simulated() && body_->isActive();
    // A sleeping body has not moved, and a kinematic one without a queued move follows its
    // transform, so neither has anything to write back.
    if (!simulated && !movedThisStep_) return;
    movedThisStep_ = false;
    Pose pose = ToPose(body_->getWorldTransform());
    gameObject()->SetPosition(pose.position);
    gameObject()->SetRotation(pose.rotation);
    // Read back, so that rounding in the parent's matrix does not look like a script's move.
    syncedPose_ = {gameObject()->position(), gameObject()->rotation()};
}

}  // namespace grue
