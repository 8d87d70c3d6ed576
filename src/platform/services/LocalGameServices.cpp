/*
 * Serves leaderboards and achievements from the engine's key-value store, for one local player.
 * Each update reads the whole record through ServiceRecords, changes it in memory and writes it
 * back before the completion runs, so a completion that reads the store sees the new value. The
 * three achievement changes share UpdateAchievement and differ only in the function they pass it.
 * Screens are not drawn here: Show raises a request that a subscribed screen answers.
 */
#include "platform/services/LocalGameServices.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/GameServicesScreens.h"
#include "platform/services/ServiceRecords.h"

namespace grue {
namespace {

void Complete(const GameServicesPlatform::Completion& done, bool success) {
    if (done) done(success);
}

void Show(GameServicesScreens::Request& request, const char* screen) {
    // With no subscriber the request would vanish without a trace, so the log says so instead.
    if (request.empty()) {
        Log::Warning(std::string("No ") + screen + " screen to show");
        return;
    }
    request.Raise();
}

}  // namespace

void LocalGameServices::Trace(const std::string& text) const {
    if (debugLogging_) Log::Message("[Game services] " + text);
}

void LocalGameServices::Authenticate(Completion done) {
    authenticated_ = true;
    Trace("Signed in the local player");
    Complete(done, true);
}

void LocalGameServices::ReportScore(std::string_view leaderboardId, std::int64_t score, Completion done) {
    if (leaderboardId.empty()) {
        Complete(done, false);
        return;
    }
    KeyValueStore& store = Engine::Current().store();
    std::vector<LeaderboardScore> scores = ServiceRecords::ReadScores(store, leaderboardId);
    LeaderboardScore entry{score, Engine::Current().clock().Now().Format("yyyy/MM/dd")};
    // After the equal scores already there: the earlier run keeps its place.
    auto place = std::upper_bound(scores.begin(), scores.end(), entry,
                                  [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.score > b.score; });
    // The binary search relies on ReadScores giving the list best first. With 90, 70, 70, 50
    // stored, a new 70 goes in at index 3, just before the 50.
    scores.insert(place, std::move(entry));
    // Trimmed after the insertion, so a score below a full list of 100 lands at index 100 and is
    // cut off again; the report still completes with success.
    if (scores.size() > kMaxScores) scores.resize(kMaxScores);
    ServiceRecords::WriteScores(store, leaderboardId, scores);
    Trace("Score " + std::to_string(score) + " reported to " + std::string(leaderboardId));
    Complete(done, true);
}

void LocalGameServices::LoadScores(std::string_view leaderboardId, ScoresLoaded done) {
    if (done) done(ServiceRecords::ReadScores(Engine::Current().store(), leaderboardId));
}

void LocalGameServices::ShowLeaderboardUI() {
    Show(GameServicesScreens::LeaderboardRequested(), "leaderboard");
}

void LocalGameServices::ShowAchievementsUI() {
    Show(GameServicesScreens::AchievementsRequested(), "achievement");
}

template <class Change>
void LocalGameServices::UpdateAchievement(std::string_view achievementId, Change change, Completion done) {
    if (achievementId.empty()) {
        Complete(done, false);
        return;
    }
    KeyValueStore& store = Engine::Current().store();
    // An achievement without a record starts from a fresh state, so the first change to it needs
    // no special case.
    AchievementState state = ServiceRecords::ReadAchievement(store, achievementId);
    const AchievementState before = state;
    change(state);
    // The game repeats its checks (every save, every landing); a repeat changes nothing stored.
    if (state == before) {
        // Counts as success: the achievement is already as the caller wants it.
        Complete(done, true);
        return;
    }
    ServiceRecords::WriteAchievement(store, state);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%g%%", state.percentCompleted);
    Trace("Achievement " + state.id + " at " + percent);
    Complete(done, true);
}

void LocalGameServices::UnlockAchievement(std::string_view achievementId, Completion done) {
    UpdateAchievement(
        achievementId,
        [](AchievementState& state) {
            // Unlocking reveals too, so no unlocked achievement is left hidden, and full progress
            // keeps a later increment from changing anything.
            state.unlocked = state.revealed = true;
            state.percentCompleted = 100.0;
        },
        std::move(done));
}

void LocalGameServices::RevealAchievement(std::string_view achievementId, Completion done) {
    UpdateAchievement(
        achievementId, [](AchievementState& state) { state.revealed = true; }, std::move(done));
}

void LocalGameServices::IncrementAchievement(std::string_view achievementId, int current, int goal,
                                             Completion done) {
    // Refused before the division below, which a goal of 0 would spoil and a negative one would
    // turn upside down.
    if (goal <= 0) {
        Complete(done, false);
        return;
    }
    UpdateAchievement(
        achievementId,
        [&](AchievementState& state) {
            // Multiplying by 100.0 first keeps the division in floating point: 3 of 8 gives 37.5,
            // where 3 / 8 in integers would give 0. A negative count clamps to 0, and 12 of 8 to
            // 100.
            double percent = std::clamp(100.0 * current / goal, 0.0, 100.0);
            // Progress never falls: with 50 stored, a report of 37.5 leaves 50, and
            // UpdateAchievement then skips the write.
            state.percentCompleted = std::max(state.percentCompleted, percent);
            if (state.percentCompleted >= 100.0) state.unlocked = state.revealed = true;
        },
        std::move(done));
}

void LocalGameServices::LoadAchievements(AchievementsLoaded done) {
    if (done) done(ServiceRecords::ReadAchievements(Engine::Current().store()));
}

}  // namespace grue
