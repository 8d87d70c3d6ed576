#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace grue {

class GameServicesPlatform;

// Brings up the game-services platform once per process, signs the player in for every scene
// that carries it, and opens the platform's leaderboard and achievement screens. Its own reports
// go out only while the player is signed in.
class GameServices : public Cloneable<GameServices> {
public:
    std::string leaderboardID;  // where AddScoreToLeaderboard reports (a setting)
    std::string achievementID;  // what UnlockAchievement completes (a setting)

    // The activated platform; absent until the first GameServices starts.
    static std::shared_ptr<GameServicesPlatform> platform;

    void UnlockAchievement();
    void AddScoreToLeaderboard(std::int64_t playerScore);
    void ShowLeaderboard();
    void ShowAchievements();

    void Start() override;

private:
    static bool SignedIn();
};

}  // namespace grue
