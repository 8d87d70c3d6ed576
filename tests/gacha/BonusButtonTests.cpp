#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gacha/AdButton.h"
#include "gacha/BonusButton.h"
#include "gacha/RestartButton.h"
#include "platform/core/Log.h"
#include "platform/services/HouseAds.h"
#include "platform/services/LocalNotifications.h"
#include "player/CoinCalculator.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/LoginBonus.h"
#include "scenes/SceneNames.h"
#include "services/AdsManager.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// A run that died at 40 m, its menu up, with the hidden chances and the login bonus as given.
struct DeathMenuRun {
    testing::GameRun run{{}};
    PlaySceneUIManager* screen = nullptr;

    DeathMenuRun(bool bonusWon, bool loginBonus, bool adWon = false) {
        testing::SaveReturningPlayer();
        run.t->scenes().LoadScene(kPlayScene);
        EXPECT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
        run.Touch(run.GamePoint());
        PS::coins = 0;
        PS::loginBonusAvailable = loginBonus;
        Player& player = *run.player();
        PS::currentScore = 40;
        player.Die(CauseOfDeath::Accident);
        const CoinCalculator& coins = *player.coinCalculator;
        PS::bonusStageProb = 0.0f;
        PS::bonusProb = bonusWon ? static_cast<float>(coins.bonusDenominator) : 0.0f;
        PS::bonusAdProb = adWon ? static_cast<float>(coins.bonusAdDenominator) : 0.0f;
        screen = PlaySceneUIManager::Instance;
        EXPECT_TRUE(run.StepUntil([&] { return screen->deathMenuCanvas->gameObject()->activeSelf() && PS::playable; }));
        run.t.StepSeconds(1.5);
    }
    int ShownCoins() { return std::stoi(screen->coinText->text()); }
    // Steps until the payout's last icon has arrived.
    bool PayoutEnds() { return run.StepUntil([&] { return PS::playable; }, 10.0); }
};

// Banking the run sets its score back to 0 before the menu can be pressed: the bonus is worth
// the dead run's distance, not the least a run pays.
TEST(BonusButton, TheDeathMenuBonusPaysByTheDeadRunsDistance) {
    DeathMenuRun d(true, false);
    ASSERT_EQ(PS::currentScore, 0);
    const int banked = PS::coins;
    const int worth = CoinCalculator::Instance->GetCoinFromDistance(40);
    ASSERT_GT(worth, CoinCalculator::Instance->GetCoinFromDistance(0));
    ASSERT_TRUE(d.run.Press("BonusButton"));
    EXPECT_EQ(PS::coins, banked + worth) << "stored at once";
    EXPECT_FALSE(PS::playable);
    EXPECT_EQ(d.ShownCoins(), banked) << "the counter waits for the icons";
    ASSERT_TRUE(d.PayoutEnds());
    EXPECT_EQ(d.ShownCoins(), banked + worth);
    ASSERT_FALSE(d.run.Press("BonusButton") && PS::coins != banked + worth) << "each button pays once";
}

// A big payout: every icon arrives and counts one, the arrival sound keeps to its interval.
TEST(BonusButton, ThreeHundredIconsEachAddOneAndTheLastMakesTheGamePlayable) {
    DeathMenuRun d(false, true);
    Button* button = d.run.ShownButton("LoginBonusButton");
    ASSERT_NE(button, nullptr);
    auto* bonus = button->GetComponent<BonusButton>();
    bonus->bonusAmount = 300;
    const int before = PS::coins;
    ASSERT_TRUE(d.run.Press("LoginBonusButton"));
    EXPECT_EQ(bonus->ridadazuvs.size() + static_cast<std::size_t>(d.ShownCoins() - before), 300u);
    EXPECT_EQ(PS::coins, before + 300);
    int arrivalsSeen = 0;
    for (int frame = 0; frame < 600 && !PS::playable; ++frame) {
        int shown = d.ShownCoins();
        d.run.t.Step();
        if (d.ShownCoins() > shown) ++arrivalsSeen;
        EXPECT_LE(bonus->sePlayTime, bonus->sePlayIntervalTime + 1.0f / 60.0f);
    }
    EXPECT_TRUE(PS::playable);
    EXPECT_TRUE(bonus->ridadazuvs.empty());
    EXPECT_EQ(d.ShownCoins(), before + 300);
    EXPECT_GT(arrivalsSeen, 0);
}

struct LoginCase {
    const char* name;
    int deviceHour;   // the device clock on 2 March
    int networkHour;  // the network time of the check
    bool reminders;
    int storedHour;
};

class LoginPayout : public ::testing::TestWithParam<LoginCase> {};

// The login payout keeps the later of the device and network times, clears the flag, saves, and
// asks for a reminder when reminders are on.
TEST_P(LoginPayout, StoresTheLaterTimeAndAsksForTheReminder) {
    const LoginCase& c = GetParam();
    LogCapture log;
    DeathMenuRun d(false, true);
    // The check, as if it had found the network time.
    LoginBonus::isChecked = true;
    LoginBonus::Instance = d.run.t->CreateObject("LoginBonus")->AddComponent<LoginBonus>();
    LoginBonus::Instance->nowDate = DateTime::FromCivil(2026, 3, 2, c.networkHour, 0, 0);
    d.run.t.clock().AddPendingTime(
        DateTime::FromCivil(2026, 3, 2, c.deviceHour, 0, 0).SecondsSince(d.run.t->clock().Now()));
    d.run.t.Step();
    PS::optionData.pushNotification = c.reminders;
    ASSERT_TRUE(d.run.Press("LoginBonusButton"));
    EXPECT_EQ(PS::lastLoginBonusDate.Format("HH:mm"), (c.storedHour < 10 ? "0" : "") + std::to_string(c.storedHour) + ":00");
    EXPECT_FALSE(PS::loginBonusAvailable);
    ASSERT_NE(LocalNotifications::Active(), nullptr);
    auto scheduled = LocalNotifications::Active()->Scheduled();
    ASSERT_EQ(scheduled.size(), c.reminders ? 1u : 0u);
    if (c.reminders) {
        EXPECT_EQ(scheduled[0].fireTime, PS::lastLoginBonusDate.AddSeconds(LoginBonus::Instance->intervalHours * 3600.0));
        EXPECT_EQ(scheduled[0].largeIcon, "push_icon_large");
        EXPECT_FALSE(scheduled[0].title.empty());
    }
    ASSERT_TRUE(d.PayoutEnds());
    EXPECT_EQ(d.run.ShownButton("LoginBonusButton") != nullptr && PS::loginBonusAvailable, false);
}

INSTANTIATE_TEST_SUITE_P(Times, LoginPayout,
                         ::testing::Values(LoginCase{"DeviceBehindTheNetwork", 9, 10, true, 10},
                                           LoginCase{"DeviceAheadOfTheNetwork", 11, 10, true, 11},
                                           LoginCase{"RemindersOff", 9, 10, false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// An advertising platform whose interstitial says it is loaded but will not show.
class StubbornAds final : public AdsPlatform {
public:
    class Handle final : public AdHandle {
    public:
        State state() const override { return State::Loaded; }
        bool Show() override { return false; }
    };
    void Initialize(std::function<void()>) override {}
    std::shared_ptr<AdHandle> Load(AdKind, const std::string&, AdEvents) override {
        return std::make_shared<Handle>();
    }
};

// An interstitial that fails to show must not hold the restart back: the next run starts.
TEST(RestartButton, AnInterstitialThatFailsToShowStillRestarts) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    AdsPlatform::Activate(std::make_shared<StubbornAds>());
    run.t->scenes().LoadScene(kPlayScene);
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
    run.Touch(run.GamePoint());
    PlaySceneUIManager::Instance->restartButton->GetComponent<RestartButton>()->adProb = 1.0f;
    PS::bonusStageProb = 0.0f;
    run.player()->Die(CauseOfDeath::Accident);
    ASSERT_TRUE(run.StepUntil([&] { return PS::playable && run.ShownButton("RestartButton"); }));
    run.t.StepSeconds(1.5);
    Player* dead = run.player();
    ASSERT_TRUE(run.Press("RestartButton"));
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome() && run.player() != dead; }, 10.0));
}

}  // namespace
}  // namespace grue
