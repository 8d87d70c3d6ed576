/*
 * Plans a path over the registered area and moves the object along its corners frame by frame.
 * `SetDestination` stores the goal and plans at once; `Update` plans again when the area's version
 * changes, then walks and turns. Path work is done at the feet, and `baseOffset` is added back
 * when the object is placed.
 */
#include "platform/nav/NavMeshAgent.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/nav/NavMesh.h"

namespace grue {
namespace {

// How far from the agent's feet the area is looked for: a little around, and a step up or down.
constexpr glm::vec3 kStandingReach{0.3f, 0.5f, 0.3f};

// Horizontal length, ignoring height.
float Flat(const glm::vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

glm::vec3 NavMeshAgent::Feet() const {
    return gameObject()->position() - glm::vec3(0.0f, baseOffset, 0.0f);
}

bool NavMeshAgent::isOnNavMesh() const {
    const NavMeshData* data = NavMesh::DataFor(agentTypeID);
    return data && data->SamplePosition(Feet(), kStandingReach);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    // Stays set even if planning fails, so a new version of the area can lead to another try.
    wantsDestination_ = true;
    return Plan();
}

void NavMeshAgent::ResetPath() {
    wantsDestination_ = false;
    corners_.clear();
}

bool NavMeshAgent::Plan() {
    // Cleared first so that a failed plan leaves no old path to follow.
    corners_.clear();
    next_ = 1;  // the first corner is where the agent stands
    const NavMeshData* data = NavMesh::DataFor(agentTypeID);
    if (!data || !isOnNavMesh()) return false;
    plannedVersion_ = data->version();
    return data->CalculatePath(Feet(), destination_, corners_);
}

void NavMeshAgent::TurnTowards(const glm::vec3& heading, float dt) {
    // A heading without horizontal length has no direction to turn to.
    if (Flat(heading) < 1e-5f) return;
    SceneObject& self = *gameObject();
    float current = self.eulerAngles().y;
    float wanted = glm::degrees(std::atan2(heading.x, heading.z));
    // Takes the shorter way round: from 350 to 10 degrees the remainder of -340 is +20.
    float delta = std::remainder(wanted - current, 360.0f);
    float step = angularSpeed * dt;
    // Pitch and roll are set to zero, so the object stays upright.
    self.SetEulerAngles({0.0f, current + std::clamp(delta, -step, step), 0.0f});
}

void NavMeshAgent::Update() {
    if (!wantsDestination_) return;
    const NavMeshData* data = NavMesh::DataFor(agentTypeID);
    if (!data || !isOnNavMesh()) return;
    if (data->version() != plannedVersion_ && !Plan()) return;
    if (corners_.empty()) return;
    SceneObject& self = *gameObject();
    float dt = Engine::Current().clock().deltaTime();
    glm::vec3 position = Feet();
    if (Flat(destination_ - position) <= stoppingDistance) return;
    // The distance for this frame may span several corners: at speed 3.5 and 0.1 s it is 0.35, so
    // a corner 0.2 away leaves 0.15 for the next stretch.
    float budget = speed * dt;
    glm::vec3 heading(0.0f);
    while (budget > 0.0f && next_ < corners_.size()) {
        glm::vec3 to = corners_[next_] - position;
        float length = glm::length(to);
        heading = to;
        if (length <= budget) {
            position = corners_[next_++];
            budget -= length;
        } else {
            // Here `length` exceeds a positive budget, so the division cannot be by zero.
            position += to * (budget / length);
            budget = 0.0f;
        }
        // Checked after each stretch, so the agent does not go on to further corners once it is
        // close enough.
        if (Flat(destination_ - position) <= stoppingDistance) break;
    }
    self.SetPosition(position + glm::vec3(0.0f, baseOffset, 0.0f));
    TurnTowards(heading, dt);
}

}  // namespace grue
