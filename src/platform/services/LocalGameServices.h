#pragma once

#include <cstddef>

#include "platform/services/GameServicesPlatform.h"

namespace grue {

// The desktop's game services: the one local player is always signed in, leaderboards and
// achievements live in the game's own store (ServiceRecords), and the screens are the game's
// in-game ones (GameServicesScreens). Every completion comes at once.
class LocalGameServices final : public GameServicesPlatform {
public:
    // Enough runs for any in-game list; older low scores drop off.
    static constexpr std::size_t kMaxScores = 100;

    void SetDebugLogging(bool on) override { debugLogging_ = on; }
    void Authenticate(Completion done) override;
    bool IsAuthenticated() const override { return authenticated_; }

    void ReportScore(std::string_view leaderboardId, std::int64_t score, Completion done) override;
    void LoadScores(std::string_view leaderboardId, ScoresLoaded done) override;
    void ShowLeaderboardUI() override;

    void UnlockAchievement(std::string_view achievementId, Completion done) override;
    void RevealAchievement(std::string_view achievementId, Completion done) override;
    void IncrementAchievement(std::string_view achievementId, int current, int goal,
                              Completion done) override;
    void LoadAchievements(AchievementsLoaded done) override;
    void ShowAchievementsUI() override;

private:
    void Trace(const std::string& text) const;
    // Applies the change to the achievement's record; an empty id changes nothing.
    template <class Change>
    void UpdateAchievement(std::string_view achievementId, Change change, Completion done);

    bool authenticated_ = false;
    bool debugLogging_ = false;
};

}  // namespace grue
