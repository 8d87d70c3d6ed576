/*
 * Turns linear progress into eased progress from one In curve per family, so Out and InOut need no
 * formulas of their own. EaseValue deals with the ends and Linear first, then splits the enum
 * value into a family, which picks the curve, and a variant, which picks how to mirror it. The
 * order of the enum and of the table must therefore change together.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <iterator>

namespace grue {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
float Sine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float Expo(float t) {
    return std::exp2(10.0f * t - 10.0f);
}
float Back(float t) {
    return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
}
float Elastic(float t) {
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}

// Four arcs of falling height, each a parabola n·(t − centre)² + floor.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    auto arc = [&](float centre, float floor) { return n * (t - centre) * (t - centre) + floor; };
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) return arc(1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
    // At t = 1 this is 7.5625 · (0.125 / 2.75)² + 0.984375 = 1, so the last arc ends on the
    // target.
    return arc(2.625f / d, 0.984375f);
}
float Bounce(float t) {
    return 1.0f - BounceOut(1.0f - t);
}

// The In curve of each family, in the order of the enum; Out mirrors it and InOut joins both halves.
using Curve = float (*)(float);
constexpr Curve kInCurves[] = {Quad, Cubic, Quart, Sine, Expo, Back, Elastic, Bounce};
static_assert(static_cast<int>(Ease::InOutBounce) == 3 * static_cast<int>(std::size(kInCurves)),
              "every easing family needs its In curve");

}  // namespace

float EaseValue(Ease ease, float t) {
    // Some curves miss the ends: Expo(0) is 2^-10, not 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // OutCubic is 5, so index 4 gives family 1 (Cubic) and variant 1 (Out).
    int index = static_cast<int>(ease) - 1;
    Curve in = kInCurves[index / 3];
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1.0f - in(1.0f - t);
        default:
            return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
    }
}

}  // namespace grue
