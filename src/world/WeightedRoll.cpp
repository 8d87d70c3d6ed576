/*
 * Picks an index by walking down the weights with one random draw.
 */
#include "world/WeightedRoll.h"

#include <numeric>
#include <stdexcept>

#include "platform/core/Engine.h"

namespace grue {

std::size_t WeightedRoll(const std::vector<int>& weights, int sum) {
    int r = Engine::Current().random().Range(0, sum);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // For weights {2, 3} and r = 2, entry 0 is passed, r becomes 0, entry 1 wins.
        if (weights[i] > r) return i;
        r -= weights[i];
    }
    throw std::runtime_error("WTF?");
}

std::size_t WeightedRoll(const std::vector<int>& weights) {
    return WeightedRoll(weights, std::accumulate(weights.begin(), weights.end(), 0));
}

}  // namespace grue
