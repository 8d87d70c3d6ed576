/*
 * Keeps the active AdsPlatform in a function-local static, built on first use, so the accessors
 * work whatever order other files' static initialisers run in.
 */
#include "platform/services/AdsPlatform.h"

#include <utility>

#include "platform/core/Globals.h"

namespace grue {
namespace {

std::shared_ptr<AdsPlatform>& ActivePlatform() {
    static std::shared_ptr<AdsPlatform> platform;
    return platform;
}

const GlobalReset reset([] { ActivePlatform().reset(); });

}  // namespace

void AdsPlatform::Activate(std::shared_ptr<AdsPlatform> platform) {
    ActivePlatform() = std::move(platform);
}

AdsPlatform* AdsPlatform::Active() {
    return ActivePlatform().get();
}

}  // namespace grue
