#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ContactEvent.h"

class btDispatcher;

namespace grue {

class Collider;

// Knows which collider pairs touched after the last step. Each step it reads the dispatcher's
// contact manifolds and reports pairs that began, continued and ended, ordered by the colliders'
// registration so that runs repeat exactly.
class ContactTracker {
public:
    std::vector<ContactEvent> Update(btDispatcher& dispatcher);
    // The collider left the physics world: its pairs end without a report.
    void Forget(const Collider& collider);

private:
    struct Touch {
        Collider* a;
        Collider* b;
        std::uint64_t serialA;
        std::uint64_t serialB;
        bool trigger;
        glm::vec3 point;
        glm::vec3 normal;  // from b towards a
        glm::vec3 relativeVelocity;
    };

    std::vector<Touch> Scan(btDispatcher& dispatcher) const;
    static bool Before(const Touch& x, const Touch& y);
    static ContactEvent MakeEvent(ContactEvent::Phase phase, const Touch& touch);

    std::vector<Touch> touching_;  // sorted by (serialA, serialB)
};

}  // namespace grue
