#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/HouseAds.h"
#include "services/AdsManager.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

constexpr float kLoadDelay = 1.0f;
constexpr float kCountdown = 2.0f;

// The advertising layer on the simulated clock, with a stand-in for the card screen that keeps
// the card it is asked to show.
struct Ads {
    testing::TestEngine t;
    std::shared_ptr<HouseAdShowing> card;
    Notice<std::shared_ptr<HouseAdShowing>>::Id screen;
    AdsManager* ads = nullptr;

    explicit Ads(float fillRate = 1.0f, bool debug = false) {
        PlayerStatus::debugOn = debug;
        HouseAdSettings settings{.loadDelaySeconds = kLoadDelay,
                                 .fillRate = fillRate,
                                 .rewardedCountdownSeconds = kCountdown,
                                 .interstitialCountdownSeconds = kCountdown,
                                 .testUnits = {"test-rewarded", "test-interstitial"}};
        AdsPlatform::Activate(std::make_shared<HouseAds>(settings, HouseAds::QueueFor(t.engine()), 7));
        screen = HouseAdScreens::CardRequested().Subscribe([this](auto shown) { card = std::move(shown); });
        ads = t->CreateObject("AdsManager")->AddComponent<AdsManager>();
        ads->ideaRidadazuvAdUnitId = "idea";
        ads->grueRidadazuvAdUnitId = "grue";
        ads->interstitialAdUnitId = "interstitial";
        ads->rewardedTestAdUnitId = "test-rewarded";
        ads->interstitialTestAdUnitId = "test-interstitial";
        t.Step();
    }
    ~Ads() { HouseAdScreens::CardRequested().Unsubscribe(screen); }

    void Loaded() { t.StepSeconds(kLoadDelay + 0.05); }
    // Plays the card for the seconds on its screen, then closes it.
    void Watch(double seconds) {
        for (double s = 0.0; s < seconds; s += 1.0 / 60.0) {
            t.Step();
            if (s + 1e-9 >= kCountdown) card->CountdownEnded();
        }
        card->Close();
    }
};

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// A load takes its time: queries meanwhile must not drop the load in flight for a new one, or a
// screen that asks every frame would never see an advertisement.
TEST(AdsManager, QueriesWhileALoadIsInFlightLetItFinish) {
    LogCapture log;
    Ads a;
    bool loaded = false;
    for (int frame = 0; frame < 90 && !loaded; ++frame) {
        loaded = a.ads->IsIdeaRidadazuvAdLoaded();
        a.t.Step();
    }
    EXPECT_TRUE(loaded);
    EXPECT_EQ(Count(log.texts(), "Reward Ad created"), 2) << "one for each rewarded advertisement, once";
}

struct CloseCase {
    const char* name;
    double watchedSeconds;
    bool rewarded;
};

class AdsManagerClosing : public ::testing::TestWithParam<CloseCase> {};

// The screens wait for the closing and only then read the reward: a reward, when earned, is
// already there; either flag is true once.
TEST_P(AdsManagerClosing, TheClosingFindsTheRewardAlreadyInAndEachFlagReadsTrueOnce) {
    const CloseCase& c = GetParam();
    Ads a;
    a.Loaded();
    ASSERT_TRUE(a.ads->WatchIdeaRidadazuvAd());
    ASSERT_NE(a.card, nullptr);
    EXPECT_FALSE(a.ads->IsIdeaRidadazuvAdLoaded()) << "the card is up";
    a.Watch(c.watchedSeconds);
    bool showed = false;
    for (int frame = 0; frame < 3 && !showed; ++frame) {
        a.t.Step();
        showed = a.ads->IsIdeaRidadazuvAdShowed();
    }
    ASSERT_TRUE(showed);
    EXPECT_EQ(a.ads->IsIdeaRidadazuvRewardAvailable(), c.rewarded);
    EXPECT_FALSE(a.ads->IsIdeaRidadazuvRewardAvailable());
    EXPECT_FALSE(a.ads->IsIdeaRidadazuvAdShowed());
    a.Loaded();
    EXPECT_TRUE(a.ads->IsIdeaRidadazuvAdLoaded()) << "the closing asked for the next one";
}

INSTANTIATE_TEST_SUITE_P(Watching, AdsManagerClosing,
                         ::testing::Values(CloseCase{"ClosedEarly", 0.5, false},
                                           CloseCase{"WatchedToTheEnd", kCountdown + 0.5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A reward nobody read (its screen went away) must not pay for the next advertisement, closed
// early.
TEST(AdsManager, ShowingClearsARewardLeftFromAnEarlierAdvertisement) {
    Ads a;
    a.Loaded();
    ASSERT_TRUE(a.ads->WatchIdeaRidadazuvAd());
    a.Watch(kCountdown + 0.5);
    a.t.Step();
    ASSERT_TRUE(a.ads->IsIdeaRidadazuvAdShowed());  // the reward flag is left standing
    a.Loaded();
    ASSERT_TRUE(a.ads->WatchIdeaRidadazuvAd());
    a.Watch(0.2);
    a.t.Step();
    ASSERT_TRUE(a.ads->IsIdeaRidadazuvAdShowed());
    EXPECT_FALSE(a.ads->IsIdeaRidadazuvRewardAvailable());
}

TEST(AdsManager, WithNoAdvertisementToLoadEveryShowFailsAndAsksAgain) {
    LogCapture log;
    Ads a(0.0f);
    a.Loaded();
    EXPECT_FALSE(a.ads->WatchIdeaRidadazuvAd());
    EXPECT_FALSE(a.ads->WatchGrueRidadazuvAd());
    EXPECT_FALSE(a.ads->ShowInterstitialAd());
    EXPECT_EQ(a.card, nullptr);
    EXPECT_EQ(Count(log.texts(), "Reward Ad created"), 4) << "the failed loads were asked again";
    EXPECT_EQ(a.ads->shown().ideaRidadazuv + a.ads->shown().grueRidadazuv + a.ads->shown().interstitial, 0);
}

TEST(AdsManager, AnInterstitialClosesOnlyOnceItsCountdownIsOver) {
    Ads a;
    a.Loaded();
    ASSERT_TRUE(a.ads->ShowInterstitialAd());
    a.card->Close();
    EXPECT_FALSE(a.card->closed());
    a.Watch(kCountdown + 0.1);
    a.t.Step();
    EXPECT_TRUE(a.ads->IsInterstitialAdShowed());
    EXPECT_EQ(a.ads->shown().interstitial, 1);
}

TEST(AdsManager, DebugBuildsShowTestCardsFromTheTestUnits) {
    for (bool debug : {false, true}) {
        Ads a(1.0f, debug);
        a.Loaded();
        ASSERT_TRUE(a.ads->WatchGrueRidadazuvAd());
        EXPECT_EQ(a.card->test(), debug);
        ASSERT_TRUE(a.ads->ShowInterstitialAd());
        EXPECT_EQ(a.card->test(), debug);
    }
}

// In a window the events come from a thread of their own, in time order, ties in posting order.
TEST(WorkerAdEvents, TellsEventsInTimeOrderOnAThreadOfItsOwn) {
    std::mutex mutex;
    std::vector<std::string> told;
    std::atomic<bool> offThread{true};
    const auto game = std::this_thread::get_id();
    {
        WorkerAdEvents events;
        auto note = [&](std::string what) {
            return [&, what] {
                offThread = offThread && std::this_thread::get_id() != game;
                std::lock_guard lock(mutex);
                told.push_back(what);
            };
        };
        events.Post(0.05, note("late"));
        events.Post(0.0, note("reward"));
        events.Post(0.0, note("closed"));
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard lock(mutex);
                if (told.size() == 3) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    EXPECT_EQ(told, (std::vector<std::string>{"reward", "closed", "late"}));
    EXPECT_TRUE(offThread);
}

}  // namespace
}  // namespace grue
