#pragma once

#include <chrono>

namespace grue {

// Holds the frame loop to a rate when the display gives no vertical sync.
class FrameLimiter {
public:
    explicit FrameLimiter(double framesPerSecond);

    // Sleeps until the next frame is due. After a stall it starts counting afresh instead of
    // racing to catch up.
    void Wait();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    Clock::time_point next_;
};

}  // namespace grue
