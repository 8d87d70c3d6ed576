#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace grue {

class NavMeshData;

// Walks its object along the registered navigation area of its kind towards a destination: it
// follows the path's corners at `speed`, turns towards where it is going at `angularSpeed`
// degrees a second and stops `stoppingDistance` short of the destination. When the area is
// replaced it plans again from where it stands. Off the area it does nothing. An object whose
// position is its middle rather than its feet stands `baseOffset` above the area.
class NavMeshAgent : public Cloneable<NavMeshAgent, Component> {
public:
    int agentTypeID = 0;
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    float baseOffset = 0.0f;

    // False when the agent is off the area or the destination cannot be reached.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    bool isOnNavMesh() const;
    bool hasPath() const { return !corners_.empty(); }
    const glm::vec3& destination() const { return destination_; }
    const std::vector<glm::vec3>& corners() const { return corners_; }

protected:
    void Update() override;

private:
    bool Plan();
    void TurnTowards(const glm::vec3& heading, float dt);
    glm::vec3 Feet() const;

    glm::vec3 destination_{0.0f};
    bool wantsDestination_ = false;
    std::uint64_t plannedVersion_ = 0;
    std::vector<glm::vec3> corners_;
    std::size_t next_ = 0;
};

}  // namespace grue
