#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ActiveService.h"

namespace grue {

// What the platform knows of one achievement.
struct AchievementState {
    std::string id;
    bool unlocked = false;
    bool revealed = false;
    double percentCompleted = 0.0;  // 0 to 100

    bool operator==(const AchievementState&) const = default;
};

// One score on a leaderboard and the local date it was reported ("yyyy/MM/dd"; empty when the
// platform does not know it).
struct LeaderboardScore {
    std::int64_t score = 0;
    std::string date;

    bool operator==(const LeaderboardScore&) const = default;
};

// The game-services platform (sign-in, leaderboards, achievements) as the game sees it. A mobile
// store's SDK would sit behind this; the desktop build has LocalGameServices. Completions may come
// later than the call, as a real service's do; a null completion is allowed.
class GameServicesPlatform : public ActiveService<GameServicesPlatform> {
public:
    using Completion = std::function<void(bool success)>;
    using ScoresLoaded = std::function<void(std::vector<LeaderboardScore> scoresBestFirst)>;
    using AchievementsLoaded = std::function<void(std::vector<AchievementState> achievements)>;

    virtual ~GameServicesPlatform() = default;

    // Writes what the platform does to the log.
    virtual void SetDebugLogging(bool on) = 0;
    virtual void Authenticate(Completion done) = 0;
    virtual bool IsAuthenticated() const = 0;

    virtual void ReportScore(std::string_view leaderboardId, std::int64_t score, Completion done) = 0;
    virtual void LoadScores(std::string_view leaderboardId, ScoresLoaded done) = 0;
    virtual void ShowLeaderboardUI() = 0;

    // Completes the achievement.
    virtual void UnlockAchievement(std::string_view achievementId, Completion done) = 0;
    // Makes a hidden achievement visible.
    virtual void RevealAchievement(std::string_view achievementId, Completion done) = 0;
    // Reports progress as `current` of `goal`; progress never goes back.
    virtual void IncrementAchievement(std::string_view achievementId, int current, int goal,
                                      Completion done) = 0;
    // Every achievement the platform has heard of.
    virtual void LoadAchievements(AchievementsLoaded done) = 0;
    virtual void ShowAchievementsUI() = 0;
};

}  // namespace grue
