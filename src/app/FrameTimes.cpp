#include "app/FrameTimes.h"

#include <algorithm>

namespace grue {

void FrameTimes::AfterFrame() {
    Clock::time_point now = Clock::now();
    if (seen_++ >= kSkippedFrames)
        millis_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
}

nlohmann::ordered_json FrameTimes::Summary() const {
    std::vector<double> sorted = millis_;
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double fraction) {
        if (sorted.empty()) return 0.0;
        return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5)];
    };
    return {{"frames", sorted.size()}, {"median", at(0.5)}, {"p99", at(0.99)}, {"max", at(1.0)}};
}

}  // namespace grue
