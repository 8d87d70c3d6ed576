#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Ref.h"

namespace grue {

class SceneObject;
class Routine;
class Collider;
struct Collision;

using RoutineId = std::uint64_t;

// Where a component's Update and LateUpdate run among the others': lower orders first, and in
// creation order within one order. Components that turn input into what others act on run early,
// so a touch is acted on in the frame it arrives, whichever object was made first.
namespace UpdateOrder {
inline constexpr int kInput = -100;
inline constexpr int kDefault = 0;
}  // namespace UpdateOrder

// Behaviour attached to a scene object. The engine drives the life cycle:
// Awake (at creation, or at first activation) → OnEnable → Start (once, before the first Update)
// → Update / LateUpdate each frame → OnDisable → OnDestroy.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // A copy (from a template) belongs to no object yet and has run none of its life cycle.
    Component(const Component& other) : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject* gameObject() const { return owner_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait; it ends when this component is destroyed
    // or its object deactivated.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    virtual std::shared_ptr<Component> Clone() const = 0;
    // Asked once, when the component comes to life.
    virtual int updateOrder() const { return UpdateOrder::kDefault; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class RoutineRunner;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyed_ = false;
    bool registered_ = false;
    int routineCount_ = 0;
    int updateOrder_ = UpdateOrder::kDefault;
};

// Gives a component its copy for templates: `class Mover : public Cloneable<Mover> {...}`.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace grue

// Component::GetComponent is defined with the scene object; every user of a component gets both.
#include "platform/core/SceneObject.h"
