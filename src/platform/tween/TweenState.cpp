#include "platform/tween/TweenState.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace grue {
namespace {

// Elapsed times are sums of float frame times: a tween of 0.5 s must end on the 30th frame of
// 1/60 s even when the sum comes out a hair short.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

TweenState::TweenState(SceneObject* target, float duration, bool bound)
    : target_(target), bound_(bound), duration_(std::max(duration, 0.0f)) {}

TweenPtr TweenState::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr TweenState::SetDelay(float seconds) {
    delay_ = std::max(seconds, 0.0f);
    return shared_from_this();
}

TweenPtr TweenState::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

TweenPtr TweenState::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return shared_from_this();
}

SceneObject* TweenState::target() const {
    return target_.get();
}

bool TweenState::IsActive() const {
    return active_ && !TargetLost();
}

bool TweenState::IsPlaying() const {
    return IsActive() && elapsed_ >= delay_ - kTimeEpsilon;
}

void TweenState::Kill(bool complete) {
    if (complete && IsActive()) {
        Complete();
    } else {
        active_ = false;
    }
}

void TweenState::Advance(float deltaTime) {
    if (!IsActive()) {
        active_ = false;  // a lost target ends the tween without its callback
        return;
    }
    elapsed_ += deltaTime;
    double running = elapsed_ - delay_;
    if (running < -kTimeEpsilon) return;
    if (running >= duration_ - kTimeEpsilon) {
        Complete();
        return;
    }
    float progress = static_cast<float>(std::max(running, 0.0) / duration_);
    Write(EaseValue(ease_, progress));
}

void TweenState::Complete() {
    Write(1.0f);
    if (!active_) return;  // writing the end value failed
    active_ = false;
    // Moved out first: the callback may start tweens, or set a new callback on this handle.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) Guarded(callback);
}

void TweenState::Write(float eased) {
    bool failed = true;
    Guarded([&] {
        if (!begun_) {
            begun_ = true;
            Begin(relative_);
        }
        Apply(eased);
        failed = false;
    });
    if (failed) active_ = false;
}

}  // namespace grue
