/*
 * Records the gaps between successive AfterFrame calls and sorts copies of them for the summary.
 */
#include "app/FrameTimes.h"

#include <algorithm>

namespace grue {

namespace {

nlohmann::ordered_json Summarise(std::vector<double> sorted) {
    std::sort(sorted.begin(), sorted.end());
    auto at = [&](double fraction) {
        if (sorted.empty()) return 0.0;
        // Rounds to the nearest index: for 10 frames, 0.5 gives 4.5 + 0.5 = 5, and 0.99 gives 8.91
        // + 0.5, cut to 9.
        return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1) + 0.5)];
    };
    return {{"frames", sorted.size()}, {"median", at(0.5)}, {"p99", at(0.99)}, {"max", at(1.0)}};
}

}  // namespace

void FrameTimes::AfterFrame(bool playing) {
    Clock::time_point now = Clock::now();
    if (seen_++ >= kSkippedFrames) {
        double millis = std::chrono::duration<double, std::milli>(now - last_).count();
        millis_.push_back(millis);
        if (playing) playingMillis_.push_back(millis);
    }
    // Also set on skipped frames, so the first counted gap starts at the 60th call.
    last_ = now;
}

nlohmann::ordered_json FrameTimes::Summary() const {
    nlohmann::ordered_json summary = Summarise(millis_);
    summary["playing"] = Summarise(playingMillis_);
    return summary;
}

}  // namespace grue
