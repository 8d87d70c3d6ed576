#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <utility>

namespace grue {

// Heavy work (picture encoding, navigation builds) that runs beside the game on a thread of its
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

}  // namespace grue
