#pragma once

#include <cstddef>
#include <vector>

namespace grue {

// Every random choice of the strip: draws r in [0, sum) and takes the first entry whose weight
// exceeds what is left of r. The sum may differ from the weights' total (the score bonus adds to
// it), so a roll can walk past the last entry; that is a broken table and throws "WTF?".
std::size_t WeightedRoll(const std::vector<int>& weights, int sum);
// The same with the weights' own total.
std::size_t WeightedRoll(const std::vector<int>& weights);

}  // namespace grue
