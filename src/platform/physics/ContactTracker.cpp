/*
 * Turns Bullet's contact manifolds into enter, stay and exit events. Scan reduces the current
 * contacts to one touch per collider pair, sorted by serial, and Update compares that list with
 * the one kept from the previous call. Both lists must be in the order of Before for the
 * comparison to work. The kept touches hold plain pointers, so Forget has to run before a collider
 * dies.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/physics/BulletLinks.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"

namespace grue {
namespace {

glm::vec3 VelocityOf(const btCollisionObject& object) {
    // Only rigid bodies upcast; a collider's own object gives null and counts as standing still.
    // Spin is not included.
    const btRigidBody* body = btRigidBody::upcast(&object);
    return body ? ToGlm(body->getLinearVelocity()) : glm::vec3(0.0f);
}

}  // namespace

std::vector<ContactEvent> ContactTracker::Update(btDispatcher& dispatcher) {
    std::vector<Touch> now = Scan(dispatcher);
    std::vector<ContactEvent> events;
    auto was = touching_.begin();
    auto is = now.begin();
    // Merges two sorted lists. With pairs (1,2) and (1,3) before, and (1,3) and (2,4) now, it
    // reports exit, stay and enter in that order. An exit carries the data of the last touch,
    // while a stay carries the fresh one.
    while (was != touching_.end() || is != now.end()) {
        if (is == now.end() || (was != touching_.end() && Before(*was, *is))) {
            events.push_back(MakeEvent(ContactEvent::Phase::Exit, *was++));
        } else if (was == touching_.end() || Before(*is, *was)) {
            events.push_back(MakeEvent(ContactEvent::Phase::Enter, *is++));
        } else {
            events.push_back(MakeEvent(ContactEvent::Phase::Stay, *is++));
            ++was;
        }
    }
    touching_ = std::move(now);
    return events;
}

void ContactTracker::Forget(const Collider& collider) {
    // Erasing keeps the rest in order, so the next merge still holds.
    std::erase_if(touching_, [&](const Touch& t) { return t.a == &collider || t.b == &collider; });
}

std::vector<ContactTracker::Touch> ContactTracker::Scan(btDispatcher& dispatcher) const {
    std::vector<Touch> touches;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject& body0 = *manifold->getBody0();
        const btCollisionObject& body1 = *manifold->getBody1();
        // One side without contact response is enough to make the pair a trigger pair.
        bool trigger = !body0.hasContactResponse() || !body1.hasContactResponse();
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            // Solid contacts count within Bullet's small contact margin, so that a resting body
            // keeps touching; a trigger needs a real overlap.
            if (trigger && p.getDistance() > 0.0f) continue;
            Collider* c0 = ColliderAt(body0, p.m_index0);
            Collider* c1 = ColliderAt(body1, p.m_index1);
            // A null side has no collider to report, such as a body part that is gone.
            if (!c0 || !c1 || c0 == c1) continue;
            Touch t{c0,
                    c1,
                    c0->serial(),
                    c1->serial(),
                    trigger,
                    ToGlm(0.5f * (p.getPositionWorldOnA() + p.getPositionWorldOnB())),
                    ToGlm(p.m_normalWorldOnB),
                    VelocityOf(body1) - VelocityOf(body0)};
            // Bullet may hold a pair either way round. Serials 7 and 3 are stored as 3 and 7, so
            // the pair keeps one key between steps, and the normal and velocity flip to match the
            // new a and b.
            if (t.serialB < t.serialA) {
                std::swap(t.a, t.b);
                std::swap(t.serialA, t.serialB);
                t.normal = -t.normal;
                t.relativeVelocity = -t.relativeVelocity;
            }
            touches.push_back(t);
        }
    }
    // Keep the first point of each pair.
    std::stable_sort(touches.begin(), touches.end(), Before);
    // Touches are equal when neither comes before the other, which means the same two serials
    // whatever the point.
    touches.erase(std::unique(touches.begin(), touches.end(),
                              [](const Touch& x, const Touch& y) { return !Before(x, y) && !Before(y, x); }),
                  touches.end());
    return touches;
}

bool ContactTracker::Before(const Touch& x, const Touch& y) {
    return std::pair(x.serialA, x.serialB) < std::pair(y.serialA, y.serialB);
}

ContactEvent ContactTracker::MakeEvent(ContactEvent::Phase phase, const Touch& touch) {
    return {phase,       touch.trigger, Ref<Collider>(touch.a), Ref<Collider>(touch.b),
            touch.point, touch.normal,  touch.relativeVelocity};
}

}  // namespace grue
