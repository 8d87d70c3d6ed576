#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace grue {

// A condition on one of the animator's parameters.
struct AnimatorCondition {
    enum class Kind { Trigger, BoolTrue, BoolFalse };
    Kind kind = Kind::Trigger;
    std::string parameter;

    static AnimatorCondition Trigger(std::string name) { return {Kind::Trigger, std::move(name)}; }
    static AnimatorCondition If(std::string name) { return {Kind::BoolTrue, std::move(name)}; }
    static AnimatorCondition IfNot(std::string name) { return {Kind::BoolFalse, std::move(name)}; }
};

// A way out of `from` (empty: from any state) into `to`, taken when every condition holds and, with an
// exit time, once the state has played that fraction of its clip (1 = the clip's end). Taking it
// consumes its triggers. A transition without a destination only consumes its triggers and stays: a
// state that hears a trigger every frame and must not keep it for later.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
};

// The shared state machine of every animator made from one template: states with their clips, the
// state an animator starts in, and the transitions, tried in order (those from any state first).
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string defaultState;
    std::vector<AnimatorTransition> transitions;

    const AnimatorState* FindState(const std::string& name) const;
};

}  // namespace grue
