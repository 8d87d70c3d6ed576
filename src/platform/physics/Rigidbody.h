#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/Pose.h"
#include "platform/physics/RigidbodyConstraints.h"

class btCompoundShape;
class btRigidBody;

namespace grue {

class Collider;
class PhysicsWorld;

// How AddForce acts. The game pushes bodies only with a continuous force over one step.
enum class ForceMode { Force };

// Puts its object under the physics simulation. The solid colliders on the object and on its
// children form one body. A dynamic body is moved by gravity, forces and contacts, and its
// transform follows; a kinematic body follows its transform (or MovePosition/MoveRotation) and
// pushes dynamic bodies aside. Moving the transform of a dynamic body places it there, keeping
// its velocity. The authored values below take effect at the next physics step or query.
class Rigidbody : public Cloneable<Rigidbody> {
public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

    Rigidbody();
    // Copies the authored values only: a copy builds its own Bullet body when it becomes live.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    glm::vec3 velocity() const;
    // Frozen position axes keep no speed.
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 angularVelocity() const;  // radians per second
    // Frozen rotation axes keep no spin.
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    // A continuous force over the next physics step: the velocity gains force × step / mass.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // Where the simulation has the body, which the transform catches up with after each step.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Moves the body to the pose during the next physics step (for kinematic bodies).
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // The solid colliders that make up the body while it is in the physics world.
    const std::vector<Collider*>& colliders() const { return parts_; }

private:
    friend class PhysicsWorld;

    struct Settings {
        float mass = 1.0f;
        bool useGravity = true;
        bool kinematic = false;
        RigidbodyConstraints constraints = RigidbodyConstraints::None;
        friend bool operator==(const Settings&, const Settings&) = default;
    };

    void OnEnable() final;
    void OnDisable() final;

    Settings WantedSettings() const;
    bool Simulated() const { return body_ && !applied_.kinematic; }
    void Link(PhysicsWorld& world);
    void Unlink();
    void AddPart(Collider& collider);
    void RemovePart(Collider& collider);
    void RebuildCompound();
    void UpdateMass();
    void Configure();
    // Settings, parts and a moved transform into Bullet.
    void Sync();
    void ApplySettings();
    void SyncParts();
    void SyncPose();
    // Just before a step: pending moves and forces.
    void ApplyCommands();
    // After a step: the simulated pose back into the transform.
    void Pull();

    PhysicsWorld* world_ = nullptr;
    Settings applied_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> body_;
    std::vector<Collider*> parts_;
    Pose syncedPose_;  // the transform's pose when Bullet last agreed with it
    glm::vec3 pendingForce_{0.0f};
    std::optional<glm::vec3> movePosition_;
    std::optional<glm::quat> moveRotation_;
    bool movedThisStep_ = false;
    // Kept while the body is outside the physics world.
    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
};

}  // namespace grue
