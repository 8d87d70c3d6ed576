/*
 * Runs the controller's state machine in steps within a frame. Evaluate enters the default state
 * if none is playing, takes the transitions that apply now, then advances from one exit time to
 * the next until the frame time is used up, firing clip events on the way. The pose is written
 * once at the end, so states passed through within the frame leave no pose of their own. The
 * current state is a pointer into the shared controller, whose states must therefore stay in place
 * while an animator plays them.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Engine.h"

namespace grue {
namespace {

// Transitions one frame may take: enough for a state that absorbs a trigger and then leaves, and a
// stop for a controller whose conditions would send it round in circles.
constexpr int kMaxTransitionsPerFrame = 8;

}  // namespace

const std::string Animator::kNoState;

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger twice before it is consumed still allows one transition only, while the
    // count goes up by two.
    triggers_.insert(name);
    ++triggerCounts_[name];
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& name) {
    const AnimatorState* state = controller ? controller->FindState(name) : nullptr;
    if (!state) return;
    Enter(*state);
    // Only the pose is shown here; events at time 0 are left to the next advance, which starts
    // from 0.
    if (state->clip && gameObject()) state->clip->Apply(*gameObject(), 0.0f);
}

void Animator::Update() {
    Evaluate(Engine::Current().clock().deltaTime());
}

void Animator::Evaluate(float deltaTime) {
    if (!controller) return;
    if (!state_) {
        const AnimatorState* start = controller->FindState(controller->defaultState);
        if (!start) return;
        Enter(*start);
    }
    // One allowance serves the whole frame. Once it is spent no further exit is looked for, and
    // the remaining time plays in the state reached.
    int budget = kMaxTransitionsPerFrame;
    while (budget > 0 && TakeTransition()) --budget;
    float left = deltaTime;
    // A state with speed 0 stands still, but the transitions above are still tried for it each
    // frame.
    while (left > 0.0f && state_->speed > 0.0f) {
        float until = stateTime_ + left * state_->speed;
        std::optional<float> exit = budget > 0 ? NextExit(until) : std::nullopt;
        if (!exit) {
            AdvanceTo(until);
            break;
        }
        // Clip time is turned back into frame time: at speed 2, an exit at 1.0 reached from 0 uses
        // 0.5 of a 0.8 second frame and leaves 0.3 for the next state.
        left -= (*exit - stateTime_) / state_->speed;
        // Lands exactly on the product of exit time and length that Applies computes again, so
        // rounding cannot make the transition miss its own moment.
        AdvanceTo(*exit);
        while (budget > 0 && TakeTransition()) --budget;
    }
    if (state_->clip && gameObject()) state_->clip->Apply(*gameObject(), stateTime_);
}

void Animator::Enter(const AnimatorState& state) {
    state_ = &state;
    stateTime_ = 0.0f;
}

bool Animator::Holds(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions) {
        bool holds = c.kind == AnimatorCondition::Kind::Trigger    ? IsTriggerSet(c.parameter)
                     : c.kind == AnimatorCondition::Kind::BoolTrue ? GetBool(c.parameter)
                                                                   : !GetBool(c.parameter);
        if (!holds) return false;
    }
    return true;
}

bool Animator::Applies(const AnimatorTransition& transition, float time) const {
    if (transition.exitTime) {
        // A state without a clip has length 0, so its exit times are met at once.
        float length = state_->clip ? state_->clip->length : 0.0f;
        if (time < *transition.exitTime * length) return false;
    }
    return Holds(transition);
}

bool Animator::TakeTransition() {
    // From any state first, then the current state's own, each group in authored order.
    for (bool fromAny : {true, false}) {
        for (const AnimatorTransition& t : controller->transitions) {
            if (fromAny != t.from.empty() || (!fromAny && t.from != state_->name)) continue;
            // From any state into the one playing only restarts it when a trigger asks.
            bool restartsItself = t.to == state_->name;
            bool triggered = false;
            for (const AnimatorCondition& c : t.conditions)
                triggered |= c.kind == AnimatorCondition::Kind::Trigger;
            if (fromAny && restartsItself && !triggered) continue;
            if (!Applies(t, stateTime_)) continue;
            // Triggers go as soon as the transition applies, so one without a destination hides
            // them from the transitions tried after it.
            for (const AnimatorCondition& c : t.conditions) {
                if (c.kind == AnimatorCondition::Kind::Trigger) triggers_.erase(c.parameter);
            }
            if (t.to.empty()) continue;
            if (const AnimatorState* next = controller->FindState(t.to)) {
                Enter(*next);
                return true;
            }
        }
    }
    return false;
}

std::optional<float> Animator::NextExit(float until) const {
    std::optional<float> first;
    float length = state_->clip ? state_->clip->length : 0.0f;
    for (const AnimatorTransition& t : controller->transitions) {
        if (!t.exitTime || (!t.from.empty() && t.from != state_->name)) continue;
        float at = *t.exitTime * length;
        // Exits at or before the current time were already tried by TakeTransition. Returning one
        // again would move time by nothing, and the loop in Evaluate could spin forever.
        if (at <= stateTime_ || at > until || !Holds(t)) continue;
        if (!first || at < *first) first = at;
    }
    return first;
}

void Animator::AdvanceTo(float time) {
    float from = stateTime_;
    // The time moves before the events fire, so a handler asking for stateTime() sees the end of
    // the step, not the event's own time.
    stateTime_ = time;
    if (state_->clip) {
        state_->clip->ForEachEventBetween(from, stateTime_, [this](const AnimationEvent& e) { Fire(e); });
    }
}

void Animator::Fire(const AnimationEvent& event) {
    for (const EventBinding& binding : bindings_) {
        if (binding.name != event.name) continue;
        if (Component* target = binding.target.get()) binding.invoke(*target);
    }
}

}  // namespace grue
