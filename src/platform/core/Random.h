#pragma once

#include <cstdint>

namespace grue {

// The game's one seedable random source. Draws are defined here rather than by the standard
// distributions so that a seed replays the same run on every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    // Uniform integer in [a, b); a when the range is empty.
    int Range(int a, int b);
    // Uniform float in [a, b], both ends possible.
    float Range(float a, float b);
    // Uniform float in [0, 1], both ends possible.
    float Value() { return Range(0.0f, 1.0f); }

    std::uint64_t NextBits();

private:
    std::uint64_t state_[4];
};

}  // namespace grue
