#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/ContactTracker.h"

class btDefaultCollisionConfiguration;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace grue {

class Collider;
class IgnoringDispatcher;
class PairFilter;
class Rigidbody;

// The physics simulation of a play engine, a Bullet world with gravity (0, -9.81, 0). Each fixed
// step it pushes the transforms that scripts moved into Bullet, steps once, pulls the dynamic
// bodies back into their transforms, and then reports contacts and trigger overlaps that began,
// continued or ended to the components of both sides. Colliders and bodies join it when they are
// enabled and leave when disabled or destroyed.
class PhysicsWorld : public EngineSystem {
public:
    static constexpr float kGravity = -9.81f;

    // Creates the world for the engine and joins its frame loop; it leaves the loop when destroyed
    // and must not outlive the engine. Colliders and bodies already live join at once.
    static std::unique_ptr<PhysicsWorld> Attach(Engine& engine);
    // The world in use, or null when there is none.
    static PhysicsWorld* Current();

    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void FixedStep(float step) override;
    // Brings Bullet up to date with what scripts changed since (moved transforms, sizes, switches);
    // every step and every query starts with it.
    void SyncTransforms();

    // The Bullet world itself, for facilities that read the colliders' geometry.
    btDiscreteDynamicsWorld& bullet() { return *world_; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class Physics;

    explicit PhysicsWorld(Engine& engine);

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Puts the collider where it belongs now: a part of the nearest body above it, or its own
    // Bullet object (static collider, or trigger).
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void SetIgnored(Collider& a, Collider& b, bool ignore);
    Rigidbody* BodyFor(const SceneObject& object) const;
    // A static collider moved: bodies asleep near it must notice.
    void WakeBodiesIn(const glm::vec3& min, const glm::vec3& max);

    Engine& engine_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<IgnoringDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<PairFilter> filter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    ContactTracker tracker_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace grue
