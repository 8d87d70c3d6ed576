/*
 * Tells Bullet's broadphase which pairs to keep, so that a refused pair never reaches contact
 * generation.
 */
#include "platform/physics/PairFilter.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletLinks.h"

namespace grue {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto& o0 = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto& o1 = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    Rigidbody* body0 = BodyOf(o0);
    Rigidbody* body1 = BodyOf(o1);
    // Without the null check, two colliders with no body would count as parts of one.
    if (body0 && body0 == body1) return false;
    if (!o0.hasContactResponse() || !o1.hasContactResponse()) return body0 || body1;
    return IsDynamic(o0) || IsDynamic(o1);
}

}  // namespace grue
