/*
 * Stands in for a game-services platform in tests: it notes each report, unlock, reveal and
 * increment in public fields and answers within the same call, so a test can check the result at
 * once. What it answers is set through the fields `signInSucceeds`, `reportsSucceed` and `known`.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/GameServicesPlatform.h"

namespace grue::testing {

// A game-services platform that writes down what it is asked and answers as told.
class RecordingPlatform final : public GameServicesPlatform {
public:
    bool signInSucceeds = true;
    // Applies to ReportScore; unlocking, revealing and incrementing answer true whatever it says.
    bool reportsSucceed = true;

    int signInRequests = 0;
    bool debugLogging = false;
    std::vector<std::pair<std::string, std::int64_t>> reportedScores;
    std::vector<std::string> unlocked;
    std::vector<std::string> revealed;
    struct Increment {
        std::string id;
        int current, goal;
        // Lets a test compare the whole list of increments with an expected one.
        bool operator==(const Increment&) const = default;
    };
    std::vector<Increment> increments;
    // What the platform already knows when the game loads its achievements.
    std::vector<AchievementState> known;
    int leaderboardScreens = 0;
    int achievementScreens = 0;

    void SetDebugLogging(bool on) override { debugLogging = on; }
    void Authenticate(Completion done) override {
        ++signInRequests;
        // Set before the callback, so one that asks IsAuthenticated gets the new answer. A later
        // refused sign-in also ends an earlier one.
        signedIn_ = signInSucceeds;
        if (done) done(signInSucceeds);
    }
    bool IsAuthenticated() const override { return signedIn_; }
    void ReportScore(std::string_view id, std::int64_t score, Completion done) override {
        reportedScores.emplace_back(std::string(id), score);
        if (done) done(reportsSucceed);
    }
    // Answers with an empty list whatever was reported before. Here and in LoadAchievements the
    // callback is required, while the other calls accept none.
    void LoadScores(std::string_view, ScoresLoaded done) override { done({}); }
    void ShowLeaderboardUI() override { ++leaderboardScreens; }
    void UnlockAchievement(std::string_view id, Completion done) override {
        unlocked.emplace_back(id);
        if (done) done(true);
    }
    void RevealAchievement(std::string_view id, Completion done) override {
        revealed.emplace_back(id);
        if (done) done(true);
    }
    void IncrementAchievement(std::string_view id, int current, int goal, Completion done) override {
        increments.push_back({std::string(id), current, goal});
        if (done) done(true);
    }
    void LoadAchievements(AchievementsLoaded done) override { done(known); }
    void ShowAchievementsUI() override { ++achievementScreens; }

private:
    bool signedIn_ = false;
};

}  // namespace grue::testing
