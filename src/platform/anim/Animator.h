#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"

namespace grue {

// Plays a shared controller on this object: each frame it takes the transitions whose conditions
// hold, advances the current state's clip by the frame time and poses the objects its tracks name.
// Every event whose time falls inside the frame fires once, in time order, also on a long frame and
// across a loop's wrap; a transition reached by exit time inside a frame hands the rest of the frame
// to the next state. Triggers stay set until a transition consumes them. A disabled animator
// evaluates nothing. Event bindings are weak references, so a copy of a template calls its own
// components.
class Animator : public Cloneable<Animator> {
public:
    std::shared_ptr<const AnimatorController> controller;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name) { triggers_.erase(name); }
    bool IsTriggerSet(const std::string& name) const { return triggers_.contains(name); }
    // How often the trigger has been set since the animator was created (for tests and tools).
    int TriggerCount(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

    // Calls target's method whenever a clip meets the event `name`.
    template <class T>
    void BindEvent(std::string name, T* target, void (T::*method)());

    // Jumps to a state at its start and shows its first pose at once.
    void Play(const std::string& state);
    // Empty before the first frame.
    const std::string& currentState() const { return state_ ? state_->name : kNoState; }
    // Seconds the current state has played, its loops included.
    float stateTime() const { return stateTime_; }

    // Advances by `deltaTime` seconds of game time (the frame loop calls it with the frame time).
    void Evaluate(float deltaTime);
    void Update() override;

private:
    struct EventBinding {
        std::string name;
        Ref<Component> target;
        std::function<void(Component&)> invoke;
    };
    static const std::string kNoState;

    void Enter(const AnimatorState& state);
    bool Holds(const AnimatorTransition& transition) const;
    bool Applies(const AnimatorTransition& transition, float time) const;
    // Takes the first transition that applies now; false when none does.
    bool TakeTransition();
    // Seconds into the state at which the next exit-time transition applies, if one comes this frame.
    std::optional<float> NextExit(float until) const;
    void AdvanceTo(float time);
    void Fire(const AnimationEvent& event);

    const AnimatorState* state_ = nullptr;
    float stateTime_ = 0.0f;
    std::set<std::string> triggers_;
    std::map<std::string, int> triggerCounts_;
    std::map<std::string, bool> bools_;
    std::vector<EventBinding> bindings_;
};

template <class T>
void Animator::BindEvent(std::string name, T* target, void (T::*method)()) {
    bindings_.push_back({std::move(name), Ref<Component>(target),
                         [method](Component& c) { (static_cast<T&>(c).*method)(); }});
}

}  // namespace grue
