/*
 * Checks how the achievement manager turns profile counters, score and drawn skins into reports,
 * reveals and unlocks on a games platform. World holds a profile, a manager and a recording
 * platform; a test says what the platform knows, connects, calls one of the manager's checks and
 * compares the recorded lists, whose order counts. Score and coins go into the static PlayerStatus
 * before the check that needs them. The last test activates the local services instead and counts
 * store writes and unlock notices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingPlatform.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/LocalGameServices.h"
#include "player/PlayerModel.h"
#include "services/AchievementHandles.h"
#include "services/AchievementManager.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using testing::RecordingPlatform;
using Increment = RecordingPlatform::Increment;
using Names = std::vector<std::string>;

// A profile and the manager, talking to a platform that writes down what it hears.
struct World {
    // Both components get one step before a test reaches them through Instance. The platform is
    // not active yet, so a test can still prepare counters without a report being recorded.
    World() {
        t->CreateObject("PlayerProfile")->AddComponent<PlayerProfile>();
        t->CreateObject("AchievementManager")->AddComponent<AchievementManager>();
        t.Step();
    }
    // From here on the game talks to the platform, and first loads what it knows.
    void Connect() { GameServicesPlatform::Activate(platform); }
    AchievementManager& manager() { return *AchievementManager::Instance; }
    // Call it before Connect, which is when this knowledge is loaded. The percent decides both
    // flags: 100.0 makes the entry unlocked and revealed, while 37.5 leaves it locked and hidden.
    void Knows(const char* id, double percent) {
        platform->known.push_back({id, percent >= 100.0, percent >= 100.0, percent});
    }

    testing::TestEngine t;
    std::shared_ptr<RecordingPlatform> platform = std::make_shared<RecordingPlatform>();
};

TEST(AchievementChecks, ProgressAheadOnThePlatformPullsTheCounterUp) {
    struct Case {
        double percent;
        int local;
        int counterAfter;
        std::vector<Increment> reports;
        bool logged;
    };
    // The platform's percent is turned into steps out of 10: 37.5 gives 3.75, which rounds to 4
    // and beats the local 2. At 50 percent the platform has 5, behind the local 7, so the counter
    // stays and 7 is reported once. At 100 percent the achievement is complete, and the check
    // neither reports nor raises the local 3.
    const Case cases[] = {
        // The setter's own re-check reports first, then the first check goes on.
        {37.5, 2, 4, {{"Lustful", 4, 10}, {"Lustful", 4, 10}}, true},
        {25.0, 0, 2, {{"Lustful", 2, 10}, {"Lustful", 2, 10}}, true},  // 2.5 goes to the even 2
        {35.0, 0, 4, {{"Lustful", 4, 10}, {"Lustful", 4, 10}}, true},  // 3.5 goes to the even 4
        {100.0, 3, 3, {}, false},
        {50.0, 7, 7, {{"Lustful", 7, 10}}, false},  // never lowered
    };
    for (const Case& c : cases) {
        World w;
        LogCapture capture;
        // Set before Connect, so the setter's own check leaves nothing among the recorded
        // increments.
        PlayerProfile::Instance->MagicCircleLustCount(c.local);
        w.Knows("Lustful", c.percent);
        w.Connect();
        // Drops what was logged while connecting, so the two messages looked for below can come
        // only from GetLustful.
        capture.Reset();
        w.manager().GetLustful();
        EXPECT_EQ(PlayerProfile::Instance->MagicCircleLustCount(), c.counterAfter) << c.percent;
        EXPECT_EQ(w.platform->increments, c.reports) << c.percent;
        std::string update = "Update Achievement [Lustful] value to [" + std::to_string(c.counterAfter) + "]";
        EXPECT_EQ(capture.Contains("Current is [" + std::to_string(c.local) + "]"), c.logged) << c.percent;
        EXPECT_EQ(capture.Contains(update), c.logged) << c.percent;
    }
}

TEST(AchievementChecks, RevealRulesFollowTheirKeyAchievement) {
    struct Case {
        const char* unlocked;  // known to the platform beforehand
        bool gacha;            // else a death
        Names reveals;
    };
    // A key achievement works only in its own check: ArtIsExplosion reveals two others at a death
    // and none at a draw, while IWillGetItThisTime reveals one at a draw and none at a death.
    const Case cases[] = {
        {"ArtIsExplosion", false, {"Companion", "DontShootAlly"}},
        {"DontHesitateToSuccess", false, {"TransparencyAwakening"}},
        {"IWillGetItThisTime", false, {}},
        {"IWillGetItThisTime", true, {"WhatsTheMonthNow"}},
        {"ArtIsExplosion", true, {}},
    };
    for (const Case& c : cases) {
        World w;
        w.Knows(c.unlocked, 100.0);
        w.Connect();
        if (c.gacha) {
            // No drawn object is given, since the reveal rests on what is already unlocked and not
            // on the skin that came out.
            w.manager().GetGachaAchievement(nullptr);
        } else {
            w.manager().GetDeathAchievement();
        }
        // Repeated at every check, as often as it comes.
        EXPECT_EQ(w.platform->revealed, c.reveals) << c.unlocked << c.gacha;
    }
}

TEST(AchievementChecks, UnlocksHoldTheirThresholdsAndComeOnce) {
    struct Case {
        int score;
        bool superJumpOnly;
        Names unlocks;
    };
    // Both limits are strict: 100 unlocks nothing and 101 does; with super jumps only, 50 does not
    // and 51 does. A score of 101 with super jumps only passes both limits.
    const Case cases[] = {
        {100, false, {}},
        {101, false, {"SurpassTheAngelOfDeath"}},
        {50, true, {}},
        {51, true, {"NormalIsNotEnough"}},
        {101, true, {"SurpassTheAngelOfDeath", "NormalIsNotEnough"}},
    };
    for (const Case& c : cases) {
        World w;
        w.Connect();
        PlayerStatus::currentScore = c.score;
        // The score stays the same over three checks, so an unlock sent again would show as a
        // second name in the list.
        for (int frame = 0; frame < 3; ++frame) w.manager().GetDistanceAchievement(c.superJumpOnly);
        EXPECT_EQ(w.platform->unlocked, c.unlocks) << c.score;
    }
}

TEST(AchievementChecks, TheFirstDeathAndTheFirstSeasonDrawUnlockTheirs) {
    World w;
    w.Connect();
    PlayerStatus::playStatus = PlayStatus::Dead;
    w.manager().GetDeathAchievement();
    // The second check sends the counters again, 7 + 7 = 14 increments, but must not send
    // DeathGame twice.
    w.manager().GetDeathAchievement();
    EXPECT_EQ(w.platform->unlocked, Names{"DeathGame"});
    EXPECT_EQ(w.platform->increments.size(), 14u);  // the seven death counters, each time

    // Emptied so that the comparison after the draw sees only what the draw unlocked.
    w.platform->unlocked.clear();
    auto season = SceneObject::Create("gu_season");
    season->AddComponent<PlayerModel>()->grueType = GrueType::Season;
    PlayerStatus::playerSkins.push_back(SkinData{});
    w.manager().GetGachaAchievement(season.get());
    EXPECT_EQ(w.platform->unlocked, (Names{"WhatsTheMonthNow", "Original"}));
}

TEST(AchievementsOnTheDesktop, ARepeatedCheckWritesNothingAndAnUnlockIsNoticedOnce) {
    testing::TestEngine t;
    t->CreateObject("PlayerProfile")->AddComponent<PlayerProfile>();
    t->CreateObject("AchievementManager")->AddComponent<AchievementManager>();
    t.Step();
    GameServicesPlatform::Activate(std::make_shared<LocalGameServices>());
    Names noticed;
    // Subscribed before anything is unlocked, so the list holds the notices in the order they
    // came.
    AchievementHandles::BecameUnlocked().Subscribe([&](const std::string& id) { noticed.push_back(id); });

    // Coins go in first because the setter on the next line checks at once; set after it, they
    // would miss that check.
    PlayerStatus::coins = 1200;
    PlayerProfile::Instance->TotalIdeaRidadazuv(3000);  // its setter checks: both complete
    PlayerStatus::currentScore = 120;
    AchievementManager::Instance->GetDistanceAchievement(false);
    // Counted once the first unlocks are through, so the 5 x 3 = 15 checks in the loop must add no
    // write.
    std::size_t writes = t.store().writes();
    for (int frame = 0; frame < 5; ++frame) {
        AchievementManager::Instance->GetDistanceAchievement(false);
        AchievementManager::Instance->GetIdeaRidadazuvAchievement();
        AchievementManager::Instance->GetDeathAchievement();
    }
    EXPECT_EQ(t.store().writes(), writes);
    EXPECT_EQ(noticed, (Names{"WhyNotUseForGacha", "FeelingOfIdea", "SurpassTheAngelOfDeath"}));
    for (const char* id : {"WhyNotUseForGacha", "FeelingOfIdea", "SurpassTheAngelOfDeath"}) {
        EXPECT_TRUE(AchievementHandles::Get(id).unlocked) << id;
    }
}

}  // namespace
}  // namespace grue
