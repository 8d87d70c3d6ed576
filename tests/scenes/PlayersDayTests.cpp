#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/services/HouseAds.h"
#include "platform/ui/TransparencyGroup.h"
#include "gacha/Gacha.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/SceneNames.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"

namespace grue {
namespace {

using PS = PlayerStatus;

bool ObjectNamed(testing::GameRun& run, const std::string& name) {
    return run.t->Find(name) != nullptr;
}

nlohmann::json Saved(testing::GameRun& run) {
    return nlohmann::json::parse(run.t.store().GetString(PS::kSaveKey));
}

// A new player: the loading screen, the title over the way to the gacha, the first Grue, home.
TEST(PlayersDay, AFirstLaunchGoesThroughTheTitleToTheGachaAndComesHomeWithAGrue) {
    testing::GameRun run({});
    run.Launch();
    ASSERT_TRUE(run.StepUntil([&] { return run.t->scenes().activeSceneName() == kGachaScene; }));
    // The title goes on over the gacha scene, silent and untouchable until it has gone.
    EXPECT_EQ(PS::playStatus, PlayStatus::Init);
    EXPECT_TRUE(ObjectNamed(run, "TitleRoot"));
    EXPECT_FALSE(PS::playable);
    EXPECT_EQ(AudioListener::volume(), 0.0f);

    ASSERT_TRUE(run.StepUntil([] { return PS::playStatus == PlayStatus::Gacha; }));
    EXPECT_TRUE(PS::playable);
    EXPECT_FLOAT_EQ(AudioListener::volume(), PS::optionData.volume);
    run.t.Step();
    EXPECT_FALSE(ObjectNamed(run, "TitleRoot")) << "the title has done its work";
    EXPECT_EQ(PlaySceneUIManager::Instance, nullptr);
    EXPECT_TRUE(PS::playerSkins.empty()) << "nothing is given before the draw";

    ASSERT_TRUE(run.TapReda());
    ASSERT_EQ(PS::playerSkins.size(), 1u);
    EXPECT_EQ(Saved(run)["playerSkins"][0]["skin"], "gu0001");
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
    EXPECT_FALSE(PlaySceneUIManager::Instance->titleCanvas->gameObject()->activeInHierarchy())
        << "a return home shows no title";

    run.Touch(run.GamePoint());
    EXPECT_EQ(PS::playStatus, PlayStatus::Playing);
}

// A returning player: the emblem fades, then the logo comes up, then the whole title fades and
// the home screen takes touches; the music starts as the title goes.
TEST(PlayersDay, AReturningPlayersTitlePlaysInOrderAndOpensTheHomeScreen) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    run.Launch();
    ASSERT_TRUE(run.StepUntil([] { return PlaySceneUIManager::Instance != nullptr; }));
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    std::vector<std::string> phases;
    auto note = [&](const std::string& phase) {
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    };
    while (PS::playStatus == PlayStatus::Init && run.t->clock().time() < 20.0) {
        if (screen.companyLogo->alpha > 0.0f && screen.companyLogo->alpha < 1.0f) note("emblem fades");
        if (screen.gameLogo->alpha > 0.0f && screen.gameLogo->alpha < 1.0f) note("logo rises");
        if (screen.titleCanvas->alpha > 0.0f && screen.titleCanvas->alpha < 1.0f) note("title fades");
        EXPECT_FALSE(PS::playable);
        run.t.Step();
    }
    EXPECT_EQ(phases, (std::vector<std::string>{"emblem fades", "logo rises", "title fades"}));
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);
    EXPECT_TRUE(PS::playable);
    EXPECT_TRUE(run.StepUntil([&] { return run.AtHome(); }, 1.0));
}

// The home screen's buttons lead to their screens and back, and none of them starts a run.
TEST(PlayersDay, TheHomeScreensButtonsOpenTheRankingsAndTheAlbum) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    PS::screenShotDatas = {
        ScreenShotData{12, "death_accident_1", "2026/01/01 12:00:00", "a.png", 1, "Accident"}};
    PS::Save();
    run.t->scenes().LoadScene(kPlayScene);
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));

    ASSERT_TRUE(run.Press("LeaderboardButton"));
    run.t.Step();
    EXPECT_TRUE(run.t->Find("LeaderboardPanel")) << "the rankings are up";
    ASSERT_TRUE(run.Press("CloseButton"));
    run.t.Step();
    EXPECT_FALSE(run.t->Find("LeaderboardPanel"));
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);

    ASSERT_TRUE(run.Press("PhotoButton"));
    ASSERT_TRUE(run.StepUntil([&] { return run.t->scenes().activeSceneName() == kPhotoScene; }, 3.0));
    EXPECT_EQ(PS::playStatus, PlayStatus::Photo);
    ASSERT_TRUE(run.StepUntil([&] { return PS::playable; }, 3.0));
    ASSERT_TRUE(run.Press("BackButton"));
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }, 3.0));
    EXPECT_FALSE(PlaySceneUIManager::Instance->titleCanvas->gameObject()->activeInHierarchy());
}

// The death menu of a run that died at 12 m, for the hidden chances, the save and the login
// bonus given by each case. The gacha is offered on the coins the counter shows: the banked total.
struct MenuCase {
    const char* name;
    int coins;  // once the run's coins are banked
    int grueCoins;
    bool stageWon, bonusWon, adWon, loginBonus;
    bool adFilled;  // whether the advertising platform has an advertisement to load
    std::vector<std::string> buttons;
    std::vector<std::string> anchors;
};

class DeathMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(DeathMenu, OffersTheButtonsItsRulesChooseInTheirPlaces) {
    const MenuCase& c = GetParam();
    testing::GameRun run({});
    AdsPlatform::Activate(std::make_shared<HouseAds>(HouseAdSettings{.fillRate = c.adFilled ? 1.0f : 0.0f},
                                                     HouseAds::QueueFor(run.t.engine()), 1));
    ASSERT_TRUE(run.StartRun());
    PS::grueCoins = c.grueCoins;
    PS::loginBonusAvailable = c.loginBonus;
    Player& player = *run.player();
    player.Die(CauseOfDeath::Accident);
    // A chance as large as its draw's range always comes up; nothing never does.
    const CoinCalculator& coins = *player.coinCalculator;
    PS::bonusStageProb = c.stageWon ? static_cast<float>(coins.bonusStageDenominator) : 0.0f;
    PS::bonusProb = c.bonusWon ? static_cast<float>(coins.bonusDenominator) : 0.0f;
    PS::bonusAdProb = c.adWon ? static_cast<float>(coins.bonusAdDenominator) : 0.0f;
    PS::currentScore = 12;
    ASSERT_GT(coins.GetCoinFromDistance(12), 0);
    PS::coins = c.coins - coins.GetCoinFromDistance(12);
    const int expectedCoins = c.coins;

    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    ASSERT_TRUE(run.StepUntil([&] { return screen.deathMenuCanvas->gameObject()->activeSelf(); }));
    EXPECT_EQ(screen.deathMenuButtons(), c.buttons);
    std::vector<std::string> placed;
    for (const std::string& anchor : c.anchors) {
        SceneObject* place = screen.deathMenuCanvas->gameObject()->Find(anchor);
        ASSERT_NE(place, nullptr) << anchor;
        ASSERT_EQ(place->childCount(), 1) << anchor;
        placed.push_back(place->GetChild(0)->name());
    }
    EXPECT_EQ(placed, c.buttons) << "in list order on the anchors of their number";
    if (c.buttons.size() == 4) {
        EXPECT_GT(PS::bonusAdProb, 0.0f) << "a full menu makes no advertisement roll";
    }

    EXPECT_EQ(PS::coins, expectedCoins) << "the run's coins, banked as the menu appears";
    EXPECT_EQ(Saved(run)["coins"], expectedCoins);
    EXPECT_EQ(screen.coinText->text(), std::to_string(expectedCoins));
    run.t.StepSeconds(2.0);
    EXPECT_EQ(PS::coins, expectedCoins) << "and only once";
    EXPECT_FLOAT_EQ(screen.deathMenuCanvas->alpha, 1.0f);
    EXPECT_FLOAT_EQ(screen.coinCanvas->alpha, 1.0f) << "the coin panel comes with the menu";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DeathMenu,
    ::testing::Values(
        MenuCase{"RestartAlone", 29, 0, false, false, false, false, false, {"RestartButton"}, {"OneButtonPosA"}},
        MenuCase{"EnoughForTheGacha",
                 30,
                 0,
                 false,
                 false,
                 false,
                 false,
                 false,
                 {"RestartButton", "GachaButton"},
                 {"TwoButtonPosA", "TwoButtonPosB"}},
        MenuCase{"FullMenu",
                 30,
                 0,
                 false,
                 true,
                 true,
                 true,
                 true,
                 {"RestartButton", "GachaButton", "BonusButton", "LoginBonusButton"},
                 {"ThreeButtonPosA", "ThreeButtonPosB", "ThreeButtonPosC", "FourButtonPosD"}},
        MenuCase{"BonusStageSpecialGachaAndAnUnloadedAdvertisement",
                 500,
                 3,
                 true,
                 false,
                 true,
                 false,
                 false,
                 {"SpRestartButton", "SpecialGachaButton", "AdButtonOff"},
                 {"ThreeButtonPosA", "ThreeButtonPosB", "ThreeButtonPosC"}},
        MenuCase{"ALoadedAdvertisement",
                 29,
                 0,
                 false,
                 false,
                 true,
                 false,
                 true,
                 {"RestartButton", "AdButton"},
                 {"TwoButtonPosA", "TwoButtonPosB"}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// The play scene loaded for the saved player, and a run started by a touch at home.
void StartRunFromHome(testing::GameRun& run) {
    run.t->scenes().LoadScene(kPlayScene);
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
    run.Touch(run.GamePoint());
    ASSERT_EQ(PS::playStatus, PlayStatus::Playing);
}

// Coins picked up just before a death are still counting up when the menu shows the banked
// total: the counter never shows more than is stored, and ends on it.
TEST(PlayersDay, TheCoinCounterEndsOnTheStoredCoinsWhenADeathCutsItsCountUp) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    PS::Coins(101);
    ASSERT_NO_FATAL_FAILURE(StartRunFromHome(run));
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    PS::Coins(PS::coins + 30);  // a handful of pickups at once start the panel's count-up
    run.t.StepSeconds(0.6);
    run.player()->Die(CauseOfDeath::Accident);
    for (int frame = 0; frame < 60 * 4; ++frame) {
        run.t.Step();
        ASSERT_LE(std::stol(screen.coinText->text()), PS::coins) << frame;
    }
    ASSERT_FALSE(screen.deathMenuButtons().empty());
    EXPECT_EQ(screen.coinText->text(), std::to_string(PS::coins));
    EXPECT_EQ(Saved(run)["coins"], PS::coins);
}

// Taps and keys pressed while the restart covers the screen do not reach the next run: the new
// home screen opens with the Grue on its start cell, and only a touch after it shows starts a run.
TEST(PlayersDay, InputUnderTheRestartsOverlayIsDropped) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    ASSERT_NO_FATAL_FAILURE(StartRunFromHome(run));
    run.player()->Die(CauseOfDeath::Accident);
    ASSERT_TRUE(run.StepUntil([] { return !PlaySceneUIManager::Instance->deathMenuButtons().empty(); }, 3.0));
    ASSERT_TRUE(run.StepUntil([] { return PS::playable; }, 3.0));
    ASSERT_TRUE(run.Press("RestartButton"));
    Input& input = run.t->input();
    const glm::vec2 at = run.GamePoint();
    for (int frame = 0; !PS::playable || frame < 2; ++frame) {
        ASSERT_LT(frame, 120) << "the restart gives the touches back";
        // A finger that goes down under the overlay and stays, then quick taps and a held key.
        if (frame == 0) input.FingerDown(1, at);
        if (frame % 2 == 1) input.FingerDown(0, at);
        if (frame % 2 == 0) input.FingerUp(0, at);
        input.SetAxis("Vertical", frame > 10 ? 1.0f : 0.0f);
        run.t.Step();
    }
    input.SetAxis("Vertical", 0.0f);
    input.FingerUp(1, at);
    run.t.StepSeconds(0.5);
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);
    EXPECT_EQ(run.player()->m_transform->position().x, 0.0f);
    run.Touch(at);
    EXPECT_EQ(PS::playStatus, PlayStatus::Playing);
}

// Minimised mid-run, the game stands where it was: no time passes, so no car, river or RedavIvo
// takes the Grue, and taps on the hidden window do nothing. It goes on when restored.
TEST(PlayersDay, MinimisingStopsTheRunWhereItStands) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    ASSERT_NO_FATAL_FAILURE(StartRunFromHome(run));
    ASSERT_TRUE(run.StepUntil([&] { return run.Standing(); }, 2.0));
    const glm::vec3 at = run.player()->m_transform->position();
    const double time = run.t->clock().time();
    run.t->SendApplicationPause(true);
    for (int second = 0; second < 60; ++second) {
        run.Touch(run.GamePoint());
        run.t.StepSeconds(1.0);
    }
    EXPECT_EQ(PS::playStatus, PlayStatus::Playing);
    EXPECT_EQ(run.t->clock().time(), time);
    EXPECT_EQ(run.player()->m_transform->position(), at);
    run.t->SendApplicationPause(false);
    run.t.Step();
    EXPECT_NEAR(run.t->clock().time(), time + 1.0 / 60.0, 1e-9) << "the pause is not made up in one step";
}

// The bot plays day-long sessions, run after run, through the death menu's restart: each death
// is one menu that banks the run once, and each restart is a fresh scene. Sessions go on until
// the strip has drowned the Grue and run it over.
TEST(PlayersDay, RunAfterRunEachDeathBanksItsCoinsOnceAndRestartsIntoAFreshScene) {
    std::set<std::string> causes;
    int deaths = 0;
    for (std::uint64_t seed : {9u, 5u, 13u, 14u, 1u, 2u}) {
        testing::GameRun run({true, seed});
        int loads = 0;
        int galleryVisits = 0;  // the bot's, each followed by a load of the play scene
        run.t->scenes().AddLoadedListener([&](const std::string& name) {
            loads += name == kPlayScene;
            galleryVisits += name == kSkinScene;
        });
        run.Launch();
        for (int frame = 0; frame < 20000; ++frame) {
            run.t.Step();
            if (PS::playStatus != PlayStatus::Dead) continue;
            ++deaths;
            const int before = PS::coins;
            const std::string cause = PS::screenShotDatas.back().causeOfDeath;
            const int distance = PS::screenShotDatas.back().distance;
            const int pay = run.player()->coinCalculator->GetCoinFromDistance(distance);
            PlaySceneUIManager* screen = PlaySceneUIManager::Instance;
            ASSERT_TRUE(run.StepUntil([&] { return !screen->deathMenuButtons().empty(); }, 3.0)) << cause;
            EXPECT_EQ(PS::coins, before + pay) << cause;
            const std::string first = screen->deathMenuButtons().front();
            EXPECT_TRUE(first == "RestartButton" || first == "SpRestartButton") << first;
            const int loadsBefore = loads - galleryVisits;
            const int drawsBefore = Gacha::drawsMade;
            const int price = screen->gachaCost;
            // The bot takes the gacha when the menu offers it, and comes back through its return home.
            LogCapture log;
            ASSERT_TRUE(run.StepUntil([&] { return PS::playStatus == PlayStatus::Playing; }, 40.0)) << cause;
            EXPECT_EQ(loads - galleryVisits, loadsBefore + 1) << "the restart, or the gacha's return, reloads the play scene";
            const bool drew = Gacha::drawsMade > drawsBefore;
            EXPECT_EQ(PS::coins, before + pay - (drew ? price : 0)) << "banked once: " << cause;
            // An interstitial before the restart turns it into the bonus-stage restart.
            const bool interstitial = log.Contains("Interstitial Ad Closed");
            if (!drew) EXPECT_EQ(PS::bonusMode, first == "SpRestartButton" || interstitial);
            causes.insert(cause == "Drowned" ? "water" : cause == "FallenDown" ? "fall" : "vehicle");
        }
        if (causes.count("water") && causes.count("vehicle")) break;
    }
    EXPECT_GE(deaths, 2);
    EXPECT_TRUE(causes.count("water"));
    EXPECT_TRUE(causes.count("vehicle"));
}

// Hops back off the start of the strip: the run that begins with them ends in the fall.
TEST(PlayersDay, HoppingBackOffTheStripIsAFall) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    run.t->scenes().LoadScene(kPlayScene);
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
    const glm::vec2 back{0.0f, -static_cast<float>(run.t->screenWidth()) * 0.25f};
    for (int hop = 0; hop < 12 && PS::playStatus != PlayStatus::Dead; ++hop) {
        run.Touch(run.GamePoint(), back);
        run.StepUntil([&] { return PS::playStatus == PlayStatus::Dead || run.Standing(); }, 2.0);
    }
    ASSERT_EQ(PS::playStatus, PlayStatus::Dead);
    EXPECT_EQ(PS::screenShotDatas.back().causeOfDeath, "FallenDown");
    EXPECT_TRUE(
        run.StepUntil([&] { return !PlaySceneUIManager::Instance->deathMenuButtons().empty(); }, 3.0));
}

}  // namespace
}  // namespace grue
