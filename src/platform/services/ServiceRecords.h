#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/GameServicesPlatform.h"

namespace grue {

class KeyValueStore;

// How the desktop game services keep their records in the game's key-value store: one key per
// leaderboard ("LEADERBOARD.<id>", a JSON list of {"score", "date"} objects, best first; a plain
// number, as older records hold, is a score without a date) and one per achievement
// ("ACHIEVEMENT.<id>", a JSON object). A record that cannot be read counts as empty; before it is
// first overwritten, its text is kept under the same key + ".unreadable", so nothing the player
// earned is destroyed by a bad write elsewhere.
class ServiceRecords {
public:
    static constexpr std::string_view kLeaderboardPrefix = "LEADERBOARD.";
    static constexpr std::string_view kAchievementPrefix = "ACHIEVEMENT.";
    static constexpr std::string_view kUnreadableSuffix = ".unreadable";

    static std::vector<LeaderboardScore> ReadScores(const KeyValueStore& store, std::string_view leaderboardId);
    static void WriteScores(KeyValueStore& store, std::string_view leaderboardId,
                            const std::vector<LeaderboardScore>& scoresBestFirst);

    // An achievement without a readable record: locked, hidden, no progress.
    static AchievementState ReadAchievement(const KeyValueStore& store, std::string_view achievementId);
    static void WriteAchievement(KeyValueStore& store, const AchievementState& state);
    // Every achievement with a record, in key order.
    static std::vector<AchievementState> ReadAchievements(const KeyValueStore& store);

    ServiceRecords() = delete;
};

}  // namespace grue
