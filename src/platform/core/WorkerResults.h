#pragma once

#include <functional>
#include <future>
#include <utility>
#include <vector>

#include "platform/core/Worker.h"

namespace grue {

// Results that workers hand back to the main thread. The engine drains the queue at the start of
// each frame, before anything else runs, so game code only ever sees a result between frames.
// In a window a result is handed over at the first frame after it is ready, in whatever order
// the workers finish. On the simulated clock each one is handed over exactly `joinFrames` frames
// after it was started, joining the worker if it is late, so a seed replays the same way however
// fast the machine happens to be.
class WorkerResults {
public:
    static constexpr int kJoinFrames = 2;

    explicit WorkerResults(bool simulated) : simulated_(simulated) {}
    ~WorkerResults();
    WorkerResults(const WorkerResults&) = delete;
    WorkerResults& operator=(const WorkerResults&) = delete;

    // Runs `work` on a worker; `deliver(result)` runs on the main thread at a later frame start.
    template <class Work, class Deliver>
    void Start(Work&& work, Deliver&& deliver, int joinFrames = kJoinFrames) {
        pending_.push_back({RunInBackground([work = std::forward<Work>(work),
                                             deliver = std::forward<Deliver>(deliver)]() mutable {
                                return std::function<void()>(
                                    [result = work(), deliver = std::move(deliver)]() mutable {
                                        deliver(std::move(result));
                                    });
                            }),
                            joinFrames});
    }

    // Hands over what is due; a delivery that throws is logged and does not stop the others.
    void Drain();
    int pending() const { return static_cast<int>(pending_.size()); }

private:
    struct Pending {
        std::future<std::function<void()>> handover;
        int framesLeft;
    };

    bool simulated_;
    std::vector<Pending> pending_;
};

}  // namespace grue
