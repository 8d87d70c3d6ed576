/*
 * Turns the seconds a subclass reports into a capped step and sums those steps, so game time can
 * fall behind the wall clock.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace grue {

void Clock::BeginFrame() {
    double elapsed = ElapsedSinceLastFrame();
    ++frameCount_;
    // frameCount_ starts at -1, so the first frame has number 0 and no step.
    deltaTime_ = frameCount_ == 0 ? 0.0f : std::min(static_cast<float>(elapsed), kMaxDeltaTime);
    time_ += deltaTime_;
    now_ = WallNow();
}

void Clock::BeginPausedFrame() {
    // Called only to move the subclass's reference point past the pause.
    ElapsedSinceLastFrame();
    deltaTime_ = 0.0f;
    now_ = WallNow();
}

double RealClock::ElapsedSinceLastFrame() {
    auto now = std::chrono::steady_clock::now();
    double elapsed = started_ ? std::chrono::duration<double>(now - last_).count() : 0.0;
    last_ = now;
    started_ = true;
    return elapsed;
}

double SimulatedClock::ElapsedSinceLastFrame() {
    double elapsed = started_ ? frameTime_ + pending_ : 0.0;
    started_ = true;
    pending_ = 0.0;
    elapsed_ += elapsed;
    return elapsed;
}

}  // namespace grue
