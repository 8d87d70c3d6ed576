/*
 * Expands one 64-bit seed into four state words and draws every number from that state through
 * NextBits. Both Range overloads consume the same stream, so adding, removing or reordering draws
 * changes all later results for a seed.
 */
#include "platform/core/Random.h"

namespace grue {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix advances its argument, so the four words differ and the state cannot be all zero,
    // where the generator would stick.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::NextBits() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Widened before subtracting, because b - a can overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely whatever the span.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = NextBits();
    } while (r >= limit);
    // For Range(-3, 4) the span is 7; a remainder of 5 gives 2.
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::Range(float a, float b) {
    // 24 bits over [0, 2^24] inclusive, so both ends come up.
    constexpr std::uint64_t kSteps = 1u << 24;
    std::uint64_t r = NextBits() % (kSteps + 1);
    float t = static_cast<float>(r) / static_cast<float>(kSteps);
    return a + (b - a) * t;
}

}  // namespace grue
