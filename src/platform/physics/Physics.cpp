/*
 * Answers ray and sphere queries by running Bullet's own tests on the world in use, with callbacks
 * that filter what Bullet reports. Each query first syncs scripted changes into Bullet. Triggers
 * are then sorted out per object at the broadphase, while layers are checked per reported hit,
 * because only there is the touched part of a compound known.
 */
#include "platform/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/BulletLinks.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace grue {
namespace {

// Bullet needs a finite ray; nothing in a run lies this far away.
constexpr float kLongestRay = 1e5f;

bool InMask(const Collider& collider, int layerMask) {
    // The range check must precede the shift, since shifting a 32-bit value by a negative count or
    // by 32 and more is undefined. With the mask ~(1 << 2), layer 2 fails and layer 9 passes.
    int layer = collider.gameObject()->layer;
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

bool Considered(const btBroadphaseProxy* proxy, bool hitTriggers) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return hitTriggers || object->hasContactResponse();
}

// The closest hit on colliders in the mask; the parts of a compound body are tested one by one,
// since they may lie on different layers.
struct ClosestHit : btCollisionWorld::RayResultCallback {
    ClosestHit(int layerMask, bool hitTriggers) : layerMask(layerMask), hitTriggers(hitTriggers) {
        // The default sub-simplex cast misses small boxes' faces by up to their margin.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Considered(proxy, hitTriggers); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound, Bullet puts the child index into m_triangleIndex; a plain shape comes
        // without shape info and gets -1.
        int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = ColliderAt(*result.m_collisionObject, part);
        bool wanted = c && InMask(*c, layerMask) && result.m_hitFraction < m_closestHitFraction;
        // Returning the old fraction leaves the search range as it was, so an unwanted part does
        // not hide a wanted one behind it: with an off-mask hit at 0.3 and a wanted one at 0.6,
        // the latter is kept.
        if (!wanted) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }

    int layerMask;
    bool hitTriggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject& probe, int layerMask, bool hitTriggers)
        : probe(probe), layerMask(layerMask), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return Considered(proxy, hitTriggers); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points of shapes that are close but still apart; their distance is
        // positive.
        if (point.getDistance() > 0.0f) return 0;
        bool probeIsA = a->getCollisionObject() == &probe;
        Collider* c = probeIsA ? ColliderAt(*b->getCollisionObject(), indexB)
                               : ColliderAt(*a->getCollisionObject(), indexA);
        // One collider can yield several contact points but is listed once.
        if (c && InMask(*c, layerMask) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }

    const btCollisionObject& probe;
    int layerMask;
    bool hitTriggers;
    std::vector<Collider*> found;
};

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      RaycastHit* hit, bool hitTriggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    float length = glm::length(direction);
    // Written as a negation so that a NaN distance is refused too.
    if (!world || length <= 0.0f || !(maxDistance > 0.0f)) return false;
    float distance = std::min(maxDistance, kLongestRay);
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + direction / length * distance);
    // Must come before the test, or colliders moved since the last step would be hit at their old
    // places.
    world->SyncTransforms();
    ClosestHit closest(layerMask, hitTriggers);
    world->bullet().rayTest(from, to, closest);
    if (!closest.collider) return false;
    // The fraction runs along the clamped ray: 0.25 on a ray of 10 gives a distance of 2.5,
    // whatever the length of the direction passed in.
    if (hit) {
        *hit = {ToGlm(from.lerp(to, closest.m_closestHitFraction)),
                ToGlm(closest.normal.normalized()),
                closest.m_closestHitFraction * distance,
                closest.collider,
                closest.collider->gameObject(),
                closest.collider->attachedRigidbody()};
    }
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              bool hitTriggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || !(radius > 0.0f)) return {};
    btSphereShape sphere(radius);
    // The probe is only tested against the world and never added to it, so it can live on the
    // stack.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    world->SyncTransforms();
    Overlaps overlaps(probe, layerMask, hitTriggers);
    world->bullet().contactTest(&probe, overlaps);
    // Bullet's reporting order depends on its internal structures; serials follow the order in
    // which colliders joined.
    std::sort(overlaps.found.begin(), overlaps.found.end(),
              [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); });
    return overlaps.found;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetIgnored(a, b, ignore);
}

}  // namespace grue
