#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <set>
#include <utility>

namespace grue {

class Collider;

// The collision dispatcher with per-pair ignoring: after each round of contact generation it
// drops the points between ignored collider pairs, before the solver sees them. Working on points
// rather than broadphase pairs lets one part of a compound body pass through something while the
// other parts still collide, and an ongoing contact simply ends.
class IgnoringDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    void SetIgnored(const Collider& a, const Collider& b, bool ignore);
    // The collider left the physics world: its pairs are no longer ignored.
    void Forget(const Collider& collider);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;

private:
    using Pair = std::pair<const Collider*, const Collider*>;
    static Pair Key(const Collider* a, const Collider* b);
    void DropIgnoredPoints(btPersistentManifold& manifold) const;

    std::set<Pair> ignored_;
};

}  // namespace grue
