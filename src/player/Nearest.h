#pragma once

#include <cmath>

namespace grue {

// Grid positions round to the nearest integer, ties to even (2.5 -> 2, 3.5 -> 4), in double
// precision, so that a position read back from the simulation lands on the cell it means.
inline float Nearest(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v)));
}

}  // namespace grue
