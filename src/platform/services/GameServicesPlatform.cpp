/*
 * Holds one shared GameServicesPlatform: Activate drops the reference to the previous one, while
 * Active lends a raw pointer that does not keep the object alive past a replacement or reset.
 */
#include "platform/services/GameServicesPlatform.h"

#include <utility>

#include "platform/core/Globals.h"

namespace grue {
namespace {

std::shared_ptr<GameServicesPlatform>& ActivePlatform() {
    static std::shared_ptr<GameServicesPlatform> platform;
    return platform;
}

const GlobalReset reset([] { ActivePlatform().reset(); });

}  // namespace

void GameServicesPlatform::Activate(std::shared_ptr<GameServicesPlatform> platform) {
    ActivePlatform() = std::move(platform);
}

GameServicesPlatform* GameServicesPlatform::Active() {
    return ActivePlatform().get();
}

}  // namespace grue
