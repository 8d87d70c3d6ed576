#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

namespace grue {

// The wall time of each frame of a window run, loop to loop (logic, drawing and the swap), for
// the report. The first frames build shaders, fonts and the first scene: they are not counted.
class FrameTimes {
public:
    static constexpr std::size_t kSkippedFrames = 60;

    // Called once a frame, after the swap.
    void AfterFrame();
    // {"frames", "median", "p99", "max"} in milliseconds over the counted frames; zeros when
    // there were none.
    nlohmann::ordered_json Summary() const;

private:
    using Clock = std::chrono::steady_clock;
    std::vector<double> millis_;
    Clock::time_point last_{};
    std::size_t seen_ = 0;
};

}  // namespace grue
