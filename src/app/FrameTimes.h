#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <vector>

namespace grue {

// The wall time of each frame of a window run, loop to loop (logic, drawing and the swap), for
// the report. The first frames build shaders, fonts and the first scene: they are not counted.
// The frames of a run under way are also kept apart, since the home screen and the menus draw
// a different picture.
class FrameTimes {
public:
    static constexpr std::size_t kSkippedFrames = 60;

    // Called once a frame, after the swap; `playing` while a run is under way.
    void AfterFrame(bool playing);
    // {"frames", "median", "p99", "max"} in milliseconds over the counted frames, then the same
    // over the playing ones as "playing"; zeros where there were none.
    nlohmann::ordered_json Summary() const;

private:
    using Clock = std::chrono::steady_clock;
    std::vector<double> millis_;
    std::vector<double> playingMillis_;
    Clock::time_point last_{};
    std::size_t seen_ = 0;
};

}  // namespace grue
