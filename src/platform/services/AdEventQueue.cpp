/*
 * Tells each posted callback once its delay has passed, from an unsorted list that is searched for
 * the earliest due time. One queue sleeps on a worker thread until that time, the other checks at
 * the start of each frame. Both take an event out under the mutex and call it after unlocking,
 * since the handler may call Post, which locks the same mutex.
 */
#include "platform/services/AdEventQueue.h"

#include <chrono>
#include <utility>

namespace grue {

// Needs a non-empty list. Due times 5, 3, 3 posted in that order give index 1.
std::size_t AdEventQueue::Earliest(const std::vector<Pending>& pending) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < pending.size(); ++i) {
        const Pending& p = pending[i];
        const Pending& b = pending[best];
        if (p.due < b.due || (p.due == b.due && p.order < b.order)) best = i;
    }
    return best;
}

// --- worker ---

WorkerAdEvents::WorkerAdEvents() : worker_([this] { Run(); }) {}

WorkerAdEvents::~WorkerAdEvents() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot test it, miss the notification and then sleep
        // for good.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

double WorkerAdEvents::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void WorkerAdEvents::Post(double delaySeconds, Event event) {
    {
        std::lock_guard lock(mutex_);
        pending_.push_back({Now() + delaySeconds, nextOrder_++, std::move(event)});
    }
    // A worker sleeping ten seconds for one event must look again if this one is due in two.
    wake_.notify_all();
}

void WorkerAdEvents::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            wake_.wait(lock);
            continue;
        }
        std::size_t next = Earliest(pending_);
        double wait = pending_[next].due - Now();
        if (wait > 0.0) {
            wake_.wait_for(lock, std::chrono::duration<double>(wait));
            continue;
        }
        Event event = std::move(pending_[next].event);
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(next));
        // Told without the lock, so a handler may post again (a closing requests the next load).
        lock.unlock();
        Guarded([&] { event(); });
        lock.lock();
    }
}

// --- frames ---

FrameAdEvents::FrameAdEvents(Engine& engine) : engine_(engine) {
    engine_.AddSystem(this);
}

FrameAdEvents::~FrameAdEvents() {
    // The engine may be gone or replaced by now, so the reference is used only while it is still
    // the current one.
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveSystem(this);
}

void FrameAdEvents::Post(double delaySeconds, Event event) {
    std::lock_guard lock(mutex_);
    pending_.push_back({engine_.clock().time() + delaySeconds, nextOrder_++, std::move(event)});
}

void FrameAdEvents::BeginFrame() {
    // Events posted while these are told (the next load after a closing) wait for their own time.
    const double now = engine_.clock().time() + 1e-9;
    for (;;) {
        Event event;
        {
            std::lock_guard lock(mutex_);
            if (pending_.empty()) return;
            std::size_t next = Earliest(pending_);
            if (pending_[next].due > now) return;
            event = std::move(pending_[next].event);
            pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(next));
        }
        Guarded([&] { event(); });
    }
}

}  // namespace grue
