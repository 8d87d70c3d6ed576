#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "support/TestEngine.h"
#include "world/WeightedRoll.h"

namespace grue {
namespace {

constexpr std::size_t kFailed = 99;

TEST(WeightedRoll, TakesTheFirstEntryWhoseWeightExceedsWhatIsLeft) {
    struct Case {
        std::vector<int> weights;
        int sum;  // -1: the weights' total
        std::set<std::size_t> seen;
    };
    const std::vector<Case> cases = {
        {{0, 5, 0}, -1, {1}},                          // weightless entries are never taken
        {{1, 1, 1}, -1, {0, 1, 2}}, {{5, 5}, 5, {0}},  // a smaller sum never reaches the second entry
        {{2}, 5, {0, kFailed}},                        // extra weight with nowhere to land
        {{}, -1, {kFailed}},        {{0, 0}, -1, {kFailed}},
    };
    testing::TestEngine t;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weights.size());
        std::set<std::size_t> seen;
        for (int i = 0; i < 300; ++i) {
            try {
                seen.insert(c.sum < 0 ? WeightedRoll(c.weights) : WeightedRoll(c.weights, c.sum));
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "WTF?");
                seen.insert(kFailed);
            }
        }
        EXPECT_EQ(seen, c.seen);
    }
}

}  // namespace
}  // namespace grue
