/*
 * Delivers a signal over a copy of the bindings, so a method bound during a delivery takes no part
 * in that delivery.
 */
#include "platform/timeline/SignalReceiver.h"

#include "platform/core/Engine.h"

namespace grue {

void SignalReceiver::Receive(const std::string& signal) {
    auto bindings = bindings_;  // a method may bind more
    for (const Binding& binding : bindings) {
        if (binding.signal != signal) continue;
        if (Component* target = binding.target.get()) Guarded([&] { binding.invoke(*target); });
    }
}

}  // namespace grue
