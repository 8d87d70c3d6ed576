#pragma once

#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/Ease.h"

namespace grue {

class SceneObject;
class TweenState;

// What game code keeps of a running tween: it can be queried, re-aimed and killed, and stays valid
// (inactive) after the tween has ended.
using TweenPtr = std::shared_ptr<TweenState>;

// One animated change over a duration. Subclasses say what is changed; this class keeps the time,
// the easing, the delay and the completion callback. The start value is read when the tween starts
// moving (after its delay), so a tween queued behind a delay begins from wherever its target is then.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    virtual ~TweenState() = default;
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    // The setters below return the tween itself, to be chained and kept:
    //   tween = Tween::MoveX(obj, 3.0f, 0.5f)->SetEase(Ease::Linear)->OnComplete([] { ... });
    TweenPtr SetEase(Ease ease);
    // Seconds to wait before it starts moving.
    TweenPtr SetDelay(float seconds);
    // The end value is taken as an offset from the start value (for tweens with an end value).
    TweenPtr SetRelative(bool relative = true);
    // Called once when the tween reaches its end; replaces any earlier callback, also while running.
    TweenPtr OnComplete(std::function<void()> callback);

    // Ends the tween. With complete, it first jumps to its end value and calls its callback.
    void Kill(bool complete = false);

    // Not yet ended, killed, or left without its target.
    bool IsActive() const;
    // Active and past its delay.
    bool IsPlaying() const;
    // The object it animates; null for a value tween without one, or once the object is destroyed.
    SceneObject* target() const;

protected:
    // bound: the tween lives only as long as its target (false for a value tween without a target).
    TweenState(SceneObject* target, float duration, bool bound = true);

    // Reads the start value. relative: the end value is an offset from it.
    virtual void Begin(bool relative) = 0;
    // Writes the value for an eased progress: 0 at the start, 1 at the end (Back and Elastic go past).
    virtual void Apply(float eased) = 0;

private:
    friend class TweenManager;

    // Moves the tween on by the frame time; it completes when its duration has passed.
    void Advance(float deltaTime);
    // Applies the end value, ends and calls the callback.
    void Complete();
    // Runs Begin/Apply; a failure ends the tween (logged, no callback).
    void Write(float eased);
    bool TargetLost() const { return bound_ && !target_; }

    Ref<SceneObject> target_;
    bool bound_;
    float duration_;
    float delay_ = 0.0f;
    Ease ease_ = kDefaultEase;
    bool relative_ = false;
    std::function<void()> onComplete_;
    double elapsed_ = 0.0;  // since creation, delay included
    bool begun_ = false;
    bool active_ = true;
};

}  // namespace grue
