#pragma once

#include <functional>

#include "platform/tween/TweenState.h"

namespace grue {

// A straight change of one value (a float or a vector) read and written through a getter and a
// setter: positions, single axes, scales, alphas.
template <class T>
class ValueTween final : public TweenState {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(SceneObject* target, bool bound, Getter get, Setter set, const T& end, float duration)
        : TweenState(target, duration, bound), get_(std::move(get)), set_(std::move(set)), end_(end) {}

protected:
    void Begin(bool relative) override {
        start_ = get_();
        if (relative) end_ = start_ + end_;
    }
    void Apply(float eased) override { set_(start_ + (end_ - start_) * eased); }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
};

}  // namespace grue
