#pragma once

namespace grue::Leaderboards {

// The game's leaderboards, by the identifiers the game-services platform knows them by (on the
// desktop the names themselves).
inline constexpr const char* OrmolinDistanceRanking = "OrmolinDistanceRanking";
inline constexpr const char* OrmolinDeathRanking = "OrmolinDeathRanking";

}  // namespace grue::Leaderboards
