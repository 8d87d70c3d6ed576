/*
 * Paces a loop against a stored deadline, which each wait either sleeps up to or, when it has
 * already passed, replaces.
 */
#include "platform/app/FrameLimiter.h"

#include <thread>

namespace grue {

FrameLimiter::FrameLimiter(double framesPerSecond)
    : period_(
          std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      next_(Clock::now() + period_) {}

void FrameLimiter::Wait() {
    Clock::time_point now = Clock::now();
    if (now < next_) {
        std::this_thread::sleep_until(next_);
        // Stepping from the old deadline, not from the wake-up time, keeps late wake-ups from
        // adding up.
        next_ += period_;
    } else {
        next_ = now + period_;
    }
}

}  // namespace grue
