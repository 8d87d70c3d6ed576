#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"

namespace grue {

// How the house advertisements' events reach the game: after a delay, in the order they were
// posted when their times tie. Post may be called from any thread.
class AdEventQueue {
public:
    using Event = std::function<void()>;
    virtual ~AdEventQueue() = default;
    virtual void Post(double delaySeconds, Event event) = 0;

protected:
    struct Pending {
        double due;
        std::uint64_t order;
        Event event;
    };
    // The earliest pending event, first posted among equals.
    static std::size_t Earliest(const std::vector<Pending>& pending);
};

// In a window: a worker thread of its own tells the events on real time, as a network SDK's
// thread would. Pending events are dropped when the queue goes.
class WorkerAdEvents final : public AdEventQueue {
public:
    WorkerAdEvents();
    ~WorkerAdEvents() override;
    void Post(double delaySeconds, Event event) override;

private:
    void Run();
    static double Now();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    bool stopping_ = false;
    std::thread worker_;
};

// Headless and in tests: the events wait for the start of the frame in which their time on the
// engine's clock has come, and are told there, on the game's thread, so a seed replays exactly.
class FrameAdEvents final : public AdEventQueue, public EngineSystem {
public:
    explicit FrameAdEvents(Engine& engine);
    ~FrameAdEvents() override;
    void Post(double delaySeconds, Event event) override;
    void BeginFrame() override;

private:
    Engine& engine_;
    std::mutex mutex_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace grue
