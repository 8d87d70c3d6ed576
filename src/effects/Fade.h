#pragma once

#include <algorithm>

namespace grue {

// How far a fade of `duration` seconds has come after `elapsed` seconds, 0 to 1. A fade of no
// length is over at once, rather than dividing by zero and leaving its alpha undefined.
inline float FadeProgress(float elapsed, float duration) {
    if (duration <= 0.0f) return 1.0f;
    return std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace grue
