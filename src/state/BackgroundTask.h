#pragma once

#include <future>

#include "platform/core/Engine.h"
#include "platform/core/Worker.h"
#include "platform/routine/Routine.h"

namespace grue {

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
