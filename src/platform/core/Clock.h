#pragma once

#include <chrono>
#include <cstdint>

#include "platform/core/DateTime.h"

namespace grue {

// Frame time, time since start and the wall clock, latched once per frame so that everything
// in a frame (routines, tweens, cool-downs) agrees on the time.
class Clock {
public:
    // The longest frame the game simulates: after a stall the world jumps, it does not race.
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    virtual ~Clock() = default;

    // Starts a new frame and latches its times.
    void BeginFrame();
    // A frame while the application is paused: the wall clock moves on, the game's time does not,
    // and the next frame's step does not count the pause.
    void BeginPausedFrame();

    float deltaTime() const { return deltaTime_; }
    double time() const { return time_; }
    std::int64_t frameCount() const { return frameCount_; }
    // Local wall-clock time at the start of this frame.
    DateTime Now() const { return now_; }
    // True when frames do not follow real time (headless runs and tests): work beside the game
    // must then finish at a fixed frame, or a seed would not replay the same.
    virtual bool simulated() const { return false; }

protected:
    // Seconds since the previous frame (uncapped) and the wall-clock time now.
    virtual double ElapsedSinceLastFrame() = 0;
    virtual DateTime WallNow() = 0;

private:
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    std::int64_t frameCount_ = -1;
    DateTime now_;
};

class RealClock final : public Clock {
protected:
    double ElapsedSinceLastFrame() override;
    DateTime WallNow() override { return DateTime::LocalNow(); }

private:
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

// Headless and tests: every frame lasts `frameTime`; the wall clock starts at `start` and advances
// with the frames, so a run is reproducible to the microsecond.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(DateTime start, double frameTime = 1.0 / 60.0)
        : start_(start), frameTime_(frameTime) {}

    // Lets a test spend extra simulated time in the next frame (a long stall, a day passing).
    void AddPendingTime(double seconds) { pending_ += seconds; }
    double frameTime() const { return frameTime_; }
    bool simulated() const override { return true; }

protected:
    double ElapsedSinceLastFrame() override;
    DateTime WallNow() override { return start_.AddSeconds(elapsed_); }

private:
    DateTime start_;
    double frameTime_;
    double elapsed_ = 0.0;
    double pending_ = 0.0;
    bool started_ = false;
};

}  // namespace grue
