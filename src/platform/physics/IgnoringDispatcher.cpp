/*
 * Lets chosen collider pairs pass through each other. Bullet's own dispatch runs first and fills
 * the manifolds; the points of ignored pairs are then removed, so neither the solver nor later
 * readers of the manifolds see them.
 */
#include "platform/physics/IgnoringDispatcher.h"

#include <btBulletCollisionCommon.h>

#include <functional>

#include "platform/physics/BulletLinks.h"

namespace grue {

void IgnoringDispatcher::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) {
        ignored_.insert(Key(&a, &b));
    } else {
        ignored_.erase(Key(&a, &b));
    }
}

void IgnoringDispatcher::Forget(const Collider& collider) {
    // Pairs are keyed by address, so a stale entry could match a new collider created at the same
    // place.
    std::erase_if(ignored_, [&](const Pair& p) { return p.first == &collider || p.second == &collider; });
}

void IgnoringDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache,
                                                   const btDispatcherInfo& info, btDispatcher* dispatcher) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
    if (ignored_.empty()) return;
    for (int i = 0; i < getNumManifolds(); ++i) DropIgnoredPoints(*getManifoldByIndexInternal(i));
}

IgnoringDispatcher::Pair IgnoringDispatcher::Key(const Collider* a, const Collider* b) {
    // Ordering the two pointers makes (a, b) and (b, a) one entry; std::less is defined even for
    // unrelated pointers.
    return std::less<const Collider*>()(a, b) ? Pair(a, b) : Pair(b, a);
}

void IgnoringDispatcher::DropIgnoredPoints(btPersistentManifold& manifold) const {
    // Removal moves the last point into the gap, so counting down skips none. Points are tested
    // singly because one manifold can span several parts of a compound body.
    for (int j = manifold.getNumContacts() - 1; j >= 0; --j) {
        const btManifoldPoint& p = manifold.getContactPoint(j);
        const Collider* c0 = ColliderAt(*manifold.getBody0(), p.m_index0);
        const Collider* c1 = ColliderAt(*manifold.getBody1(), p.m_index1);
        if (ignored_.contains(Key(c0, c1))) manifold.removeContactPoint(j);
    }
}

}  // namespace grue
