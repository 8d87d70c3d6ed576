/*
 * Keeps one process-wide pair of notices behind the two accessors; the reset replaces the pair,
 * dropping subscriptions made on the old one, so a reference from an accessor must not be kept
 * across it.
 */
#include "platform/services/GameServicesScreens.h"

#include <memory>

#include "platform/core/Globals.h"

namespace grue {
namespace {

struct Requests {
    GameServicesScreens::Request leaderboard;
    GameServicesScreens::Request achievements;
};

std::unique_ptr<Requests>& Current() {
    static std::unique_ptr<Requests> requests = std::make_unique<Requests>();
    return requests;
}

const GlobalReset reset([] { Current() = std::make_unique<Requests>(); });

}  // namespace

GameServicesScreens::Request& GameServicesScreens::LeaderboardRequested() {
    return Current()->leaderboard;
}

GameServicesScreens::Request& GameServicesScreens::AchievementsRequested() {
    return Current()->achievements;
}

}  // namespace grue
