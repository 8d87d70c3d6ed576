/*
 * Owns the Bullet world and keeps it matched to the enabled bodies and colliders. Placement makes
 * a collider either a part of the nearest body's compound or a Bullet object of its own, and is
 * redone when a body comes or goes or the trigger switch flips. A fixed step pushes scripted
 * changes, applies queued commands, simulates, pulls poses back and delivers contact events last.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/IgnoringDispatcher.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/Rigidbody.h"

namespace grue {
namespace {

// Set only after the constructor's check, so a refused second world leaves the first one in place.
PhysicsWorld* current = nullptr;

// Wakes the dynamic bodies whose bounds touch a box.
struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!object->isStaticOrKinematicObject()) object->activate(true);
        return true;
    }
};

}  // namespace

std::unique_ptr<PhysicsWorld> PhysicsWorld::Attach(Engine& engine) {
    return std::unique_ptr<PhysicsWorld>(new PhysicsWorld(engine));
}

PhysicsWorld* PhysicsWorld::Current() {
    return current;
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<IgnoringDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    if (current) throw std::logic_error("Only one physics world may run at a time");
    current = this;
    world_->setGravity(btVector3(0.0f, kGravity, 0.0f));
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
    // Bounds of objects asleep or static are refreshed where they are moved or resized.
    world_->setForceUpdateAllAabbs(false);
    engine_.AddSystem(this);
    // Bodies first, so that colliders already find the bodies they belong to.
    for (Rigidbody* body : engine_.FindObjectsOfType<Rigidbody>()) Add(*body);
    for (Collider* collider : engine_.FindObjectsOfType<Collider>()) Add(*collider);
}

PhysicsWorld::~PhysicsWorld() {
    // The loops walk copies because Remove erases from the lists. Colliders go first, so that
    // removing a body finds none to place again.
    for (Collider* collider : std::vector(colliders_)) Remove(*collider);
    for (Rigidbody* body : std::vector(bodies_)) Remove(*body);
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveSystem(this);
    current = nullptr;
}

void PhysicsWorld::FixedStep(float step) {
    // Syncing first settles the kinematic switch before forces are applied, and lets a queued move
    // override a transform changed by a script.
    SyncTransforms();
    for (Rigidbody* body : bodies_) body->ApplyCommands();
    // With zero substeps Bullet advances once by exactly this step, without accumulating time of
    // its own.
    world_->stepSimulation(step, 0, step);
    for (Rigidbody* body : bodies_) body->Pull();
    // Callbacks may create, move and destroy anything: they run over a finished list.
    for (const ContactEvent& event : tracker_.Update(*dispatcher_)) Deliver(event);
}

void PhysicsWorld::SyncTransforms() {
    for (Collider* collider : colliders_) {
        // Scripts flip isTrigger without notice, so the change is found by comparing it with the
        // value at placement.
        if (!collider->placed_ || collider->placedAsTrigger_ != collider->isTrigger) Place(*collider);
    }
    for (Rigidbody* body : bodies_) body->Sync();
    for (Collider* collider : colliders_) {
        if (collider->object_) collider->PushStandalone();
    }
}

void PhysicsWorld::SetIgnored(Collider& a, Collider& b, bool ignore) {
    // Remove forgets pairs only for colliders of this world; an entry for one outside it would not
    // be cleared that way.
    if (a.world_ != this || b.world_ != this || &a == &b) return;
    dispatcher_->SetIgnored(a, b, ignore);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.world_) return;
    bodies_.push_back(&body);
    body.Link(*this);
    // Colliders below that were static, or parts of a body higher up, now belong to this one.
    for (Collider* collider : body.gameObject()->GetComponentsInChildren<Collider>()) {
        if (collider->world_ == this) Place(*collider);
    }
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.world_ != this) return;
    // Collected up front because Unplace clears body_, which this search tests.
    std::vector<Collider*> attached;
    for (Collider* collider : colliders_) {
        if (collider->body_ == &body) attached.push_back(collider);
    }
    for (Collider* collider : attached) Unplace(*collider);
    // Parts are taken out before this, while the compound still exists. The body must be off the
    // list before colliders are placed again, or BodyFor would find it once more.
    std::erase(bodies_, &body);
    body.Unlink();
    // Colliders that are being disabled along with the body are left for their own removal.
    for (Collider* collider : attached) {
        if (collider->isActiveAndEnabled()) Place(*collider);
    }
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.world_) return;
    collider.world_ = this;
    // A collider that leaves and joins again gets a new, higher serial.
    collider.serial_ = nextSerial_++;
    colliders_.push_back(&collider);
    Place(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.world_ != this) return;
    Unplace(collider);
    tracker_.Forget(collider);
    dispatcher_->Forget(collider);
    std::erase(colliders_, &collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Place(Collider& collider) {
    Rigidbody* body = BodyFor(*collider.gameObject());
    // Adding a body offers it all colliders below; those that belong to a nearer body stop here
    // without a rebuild.
    if (collider.placed_ && collider.body_ == body && collider.placedAsTrigger_ == collider.isTrigger) return;
    Unplace(collider);
    collider.body_ = body;
    collider.placedAsTrigger_ = collider.isTrigger;
    collider.placed_ = true;
    // A trigger stays separate even under a body, since Bullet switches contact response per
    // object, not per compound part.
    if (body && !collider.isTrigger) {
        body->AddPart(collider);
    } else {
        collider.LinkStandalone();
    }
}

void PhysicsWorld::Unplace(Collider& collider) {
    if (!collider.placed_) return;
    // A trigger under a body has both object_ and body_ set, so object_ must be tested first.
    if (collider.object_) {
        collider.UnlinkStandalone();
    } else if (collider.body_) {
        collider.body_->RemovePart(collider);
    }
    collider.body_ = nullptr;
    collider.placed_ = false;
}

Rigidbody* PhysicsWorld::BodyFor(const SceneObject& object) const {
    // Climbs from the object itself, so with bodies on both parent and grandparent the parent's
    // wins. Only bodies that have joined this world count.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (Rigidbody* body : bodies_) {
            if (body->gameObject() == o) return body;
        }
    }
    return nullptr;
}

void PhysicsWorld::WakeBodiesIn(const glm::vec3& min, const glm::vec3& max) {
    WakeCallback wake;
    broadphase_->aabbTest(ToBullet(min), ToBullet(max), wake);
}

}  // namespace grue
