#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/routine/Routine.h"

namespace grue {

// Heavy picture work (PNG encoding and decoding) that runs beside the game on a thread of its
// own. The thread runs at the lowest priority, so on a machine with few cores it takes what the
// frame leaves over rather than delaying the frame.
template <class F>
auto RunInBackground(F&& work) {
    return std::async(std::launch::async, [work = std::forward<F>(work)]() mutable {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
        return work();
    });
}

template <class T>
bool IsReady(const std::future<T>& result) {
    return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Waits at least `frames` frames for the work beside the game. In a window the frames then go on
// until it is ready. On the simulated clock the wait ends after exactly `frames` frames, joining
// the worker if it is late: headless frames run far faster than real time, and a result that
// arrived when the machine happened to finish it would make a seed play differently each time.
template <class T>
Routine AwaitWorker(const std::future<T>& result, int frames) {
    for (int i = 0; i < frames; ++i) co_await Wait::Frame();
    if (Engine::Current().clock().simulated()) {
        result.wait();
        co_return;
    }
    co_await Wait::Until([&result] { return IsReady(result); });
}

}  // namespace grue
