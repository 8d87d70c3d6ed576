/*
 * Keeps reset callbacks in one process-wide list and runs them in registration order.
 */
#include "platform/core/Globals.h"

#include <vector>

namespace grue {
namespace {

std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrations made during static initialisation find it ready.
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void RegisterGlobalReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetGlobals() {
    for (auto& reset : Resets()) reset();
}

}  // namespace grue
