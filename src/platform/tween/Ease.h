#pragma once

namespace grue {

// Shapes of a tween's progress. Every family comes as In, Out and InOut, in that order: the
// table in Ease.cpp relies on it.
// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// What a tween uses unless told otherwise: a quick start that settles gently.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress for a linear progress t in [0, 1]: exactly 0 at 0 and 1 at 1; Back and Elastic
// overshoot in between.
float EaseValue(Ease ease, float t);

}  // namespace grue
