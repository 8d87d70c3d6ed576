/*
 * Delivers one contact event to the components on both sides, a first and then b. Deliver checks
 * that both colliders are present, and Tell gathers the listening objects and calls Notify for
 * each component. Any callback may destroy or disable either side, so presence is checked again
 * before every call.
 */
#include "platform/physics/ContactEvent.h"

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace grue {
namespace {

bool BothPresent(const Ref<Collider>& self, const Ref<Collider>& other) {
    return self && other && self->inWorld() && other->inWorld();
}

void Notify(Component& c, const ContactEvent& event, Collider& other, const Collision& collision) {
    using Phase = ContactEvent::Phase;
    // Each phase returns, so a trigger event does not reach the collision callbacks below.
    if (event.trigger) {
        switch (event.phase) {
            case Phase::Enter:
                return c.OnTriggerEnter(other);
            case Phase::Stay:
                return c.OnTriggerStay(other);
            case Phase::Exit:
                return c.OnTriggerExit(other);
        }
    }
    switch (event.phase) {
        case Phase::Enter:
            return c.OnCollisionEnter(collision);
        case Phase::Stay:
            return c.OnCollisionStay(collision);
        case Phase::Exit:
            return c.OnCollisionExit(collision);
    }
}

// Tells the components of self's object (and of its body's object) about other.
void Tell(const Ref<Collider>& self, const Ref<Collider>& other, const ContactEvent& event, float sign) {
    std::vector<Ref<SceneObject>> listeners{Ref<SceneObject>(self->gameObject())};
    // The body's object is added only when it is a different one, or its components would hear the
    // event twice.
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != self->gameObject()) {
        listeners.emplace_back(body->gameObject());
    }
    // The event is stored from a's view, so b gets it negated: a normal of (0, 1, 0) for a lying
    // on b reaches b as (0, -1, 0).
    const Collision collision{other.get(), other->gameObject(), other->attachedRigidbody(),
                              event.point, event.normal * sign, event.relativeVelocity * sign};
    for (const auto& object : listeners) {
        if (!object) continue;
        // Callbacks may add or destroy components: walk a copy that keeps them alive.
        std::vector<std::shared_ptr<Component>> components = object->components();
        for (const auto& c : components) {
            if (!BothPresent(self, other)) return;
            if (!c->destroyed()) Guarded([&] { Notify(*c, event, *other, collision); });
        }
    }
}

}  // namespace

void Deliver(const ContactEvent& event) {
    if (!BothPresent(event.a, event.b)) return;
    Tell(event.a, event.b, event, 1.0f);
    // The callbacks on a's side may have removed either collider.
    if (!BothPresent(event.b, event.a)) return;
    Tell(event.b, event.a, event, -1.0f);
}

}  // namespace grue
