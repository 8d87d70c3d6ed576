#pragma once

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace grue {

// Which Bullet objects may touch at all. Solid pairs need a dynamic side (static and kinematic
// colliders pass through each other); a trigger needs a rigid body on one side; the parts of one
// body never meet each other.
class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

}  // namespace grue
