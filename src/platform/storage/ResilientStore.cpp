/*
 * Sends each write to the inner store through Guard, which catches its exception and logs a run of
 * failures as one warning.
 */
#include "platform/storage/ResilientStore.h"

#include <exception>

#include "platform/core/Log.h"

namespace grue {

template <class Write>
void ResilientStore::Guard(Write write) {
    try {
        write();
    } catch (const std::exception& e) {
        if (!writeProblem_) {
            ++problemCount_;
            Log::Warning(std::string("Progress cannot be saved: ") + e.what());
        }
        // Renewed at each failure, so the text gives the latest reason while the count and the log
        // move only when a run of failures starts.
        writeProblem_ = e.what();
        return;
    }
    if (writeProblem_) {
        writeProblem_.reset();
        Log::Message("Progress is saved again");
    }
}

void ResilientStore::Set(std::string_view key, std::string_view value) {
    Guard([&] { inner_->Set(key, value); });
}

void ResilientStore::Delete(std::string_view key) {
    Guard([&] { inner_->Delete(key); });
}

}  // namespace grue
