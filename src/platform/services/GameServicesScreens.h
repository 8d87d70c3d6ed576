#pragma once

#include "platform/locale/Notice.h"

namespace grue {

// Where the desktop game services open their screens: a platform SDK would show its own, the
// desktop has the game's in-game screens, which subscribe here while they exist.
class GameServicesScreens {
public:
    using Request = Notice<>;

    static Request& LeaderboardRequested();
    static Request& AchievementsRequested();

    GameServicesScreens() = delete;
};

}  // namespace grue
