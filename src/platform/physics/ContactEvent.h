#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/core/Ref.h"

namespace grue {

class Collider;

// One change (or continuation) of a touching pair, found after a physics step and delivered to
// the components of both sides.
struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };

    Phase phase = Phase::Enter;
    bool trigger = false;
    Ref<Collider> a;
    Ref<Collider> b;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};            // from b towards a
    glm::vec3 relativeVelocity{0.0f};  // b's velocity minus a's
};

// Calls OnCollision*/OnTrigger* on every component of both sides' objects (and of each side's
// body object when the collider sits on a child). Each call is guarded; a side destroyed or taken
// out of the physics world by an earlier callback hears nothing more.
void Deliver(const ContactEvent& event);

}  // namespace grue
