#include "platform/core/WorkerResults.h"

#include "platform/core/Engine.h"

namespace grue {

WorkerResults::~WorkerResults() {
    // Workers may still be running; their results are dropped, never delivered to a torn-down game.
    for (auto& p : pending_) p.handover.wait();
}

void WorkerResults::Drain() {
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        --it->framesLeft;
        bool take = simulated_ ? it->framesLeft <= 0 : IsReady(it->handover);
        if (!take) {
            ++it;
            continue;
        }
        Guarded([&] { due.push_back(it->handover.get()); });
        it = pending_.erase(it);
    }
    // A delivery may start new work, so the list is settled before any runs.
    for (auto& deliver : due) Guarded(deliver);
}

}  // namespace grue
