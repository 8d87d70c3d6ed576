/*
 * Plays gacha draws in a running scene on a simulated clock, checking which Grue comes out, what
 * it costs or pays, and when the scene goes home. The tests enter the scene through the fixture,
 * set the static PlayerStatus and the live Gacha object, then either ask GetGachaResult for a bare
 * pick or call ClickGacha for the whole draw. Results are read back from PlayerStatus, the
 * profile, the saved JSON, the log and the screen. Random choices are pinned by chances of 0 or 1
 * or by nextSkinCode, except in the uniformity test, which counts many draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "gacha/GachaOdds.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Log.h"
#include "platform/ui/TransparencyGroup.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "support/GachaFixture.h"

namespace grue {
namespace {

using PS = PlayerStatus;
using testing::GachaFixture;

// December's season Grue is gu051; the first ordinary one gu0001, the first special one gu036.
struct ResultCase {
    const char* name;
    // False empties playerSkins, which makes the next draw count as the player's first.
    bool ownsAny;
    // 1 to 12, or 0 when no month came from the network.
    int month;
    bool seasonOwned;
    // Only 0 and 1 are used, so a row's outcome does not depend on luck.
    float seasonProb;
    bool special;
    const char* nextSkinCode;  // the debug override, or null
    bool ownsEverySpecial;
    const char* expected;  // "normal": any ordinary Grue; "": none
};

// Each row leaves lower rules ready to fire, so it proves precedence as well as the result. The
// debug row is also a special draw in December with a certain season Grue, and still expects
// gu058; the first-draw row has the same certain season Grue and still expects gu0001.
const ResultCase kResultCases[] = {
    {"FirstDrawIsTheFirstOrdinaryGrueWhateverTheMonth", false, 12, false, 1.0f, false, nullptr, false,
     "gu0001"},
    {"DebugCodeWinsOverEverything", true, 12, false, 1.0f, true, "gu058", false, "gu058"},
    {"SpecialDrawYieldsTheFirstLockedSpecial", true, 12, false, 1.0f, true, nullptr, false, "gu036"},
    {"SpecialDrawWithEverySpecialOwnedYieldsNothing", true, 12, false, 1.0f, true, nullptr, true, ""},
    {"UnownedSeasonGrueAtItsChance", true, 12, false, 1.0f, false, nullptr, false, "gu051"},
    {"UnownedSeasonGrueMissedFallsToTheOrdinaryPool", true, 12, false, 0.0f, false, nullptr, false, "normal"},
    {"NoNetworkMonthNeverYieldsASeasonGrue", true, 0, false, 1.0f, false, nullptr, false, "normal"},
};

class GachaResultRules : public GachaFixture, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(GachaResultRules, TheFirstRuleThatYieldsDecides) {
    const ResultCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    if (!c.ownsAny) PS::playerSkins.clear();
    PS::currentMonth = c.month;
    PS::specialGacha = c.special;
    // A row without a code leaves the override as it is; null is never assigned to it.
    if (c.nextSkinCode) PS::nextSkinCode = c.nextSkinCode;
    if (c.seasonOwned) Own({PlayerSkin::gu051});
    if (c.ownsEverySpecial) {
        for (const auto& t : PlayerSkinTemplates::Instance->playerSpecialSkinTemplates)
            Own({Parse<PlayerSkin>(t->name())});
    }
    gacha().firstSeasonnGrueProb = c.seasonProb;
    // Repeating catches a rule that holds only by luck. It also relies on GetGachaResult picking
    // without handing the Grue over: if it did, the first-draw row would stop being a first draw
    // and gu036 would no longer be locked on the second pass.
    for (int i = 0; i < 20; ++i) {
        SceneObject* result = gacha().GetGachaResult();
        std::string expected = c.expected;
        if (expected.empty()) {
            EXPECT_EQ(result, nullptr);
        } else if (expected == "normal") {
            ASSERT_NE(result, nullptr);
            // The exact Grue is random here, so the check is on its PlayerSkin value, with
            // ordinary ones expected below 100.
            EXPECT_EQ(static_cast<int>(Parse<PlayerSkin>(result->name())) < 100, true) << result->name();
        } else {
            ASSERT_NE(result, nullptr);
            EXPECT_EQ(result->name(), expected);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gacha, GachaResultRules, ::testing::ValuesIn(kResultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the month's season Grue owned it is one more equally likely entry, and owned ordinary
// Grues are drawn as often as the others.
TEST_F(GachaFixture, AnOwnedSeasonGrueJoinsAUniformPool) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::currentMonth = 12;
    Own({PlayerSkin::gu051, PlayerSkin::gu002});
    // A certain chance must not matter once the Grue is owned. If it still applied, every draw
    // would be gu051 and the map would hold one name.
    gacha().firstSeasonnGrueProb = 1.0f;
    const int pool = static_cast<int>(PlayerSkinTemplates::Instance->playerNormalSkinTemplates.size()) + 1;
    // Gives each entry an expected count of 400, the figure used in the sum below.
    const int draws = pool * 400;
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[gacha().GetGachaResult()->name()];
    // Must come before the sum: a Grue that was never drawn has no key in the map, so its missing
    // 400 would not show in chiSquare.
    ASSERT_EQ(static_cast<int>(counts.size()), pool);
    EXPECT_TRUE(counts.contains("gu051"));
    double chiSquare = 0.0;
    // An entry drawn 440 times adds 40 * 40 / 400 = 4, as does one drawn 360 times.
    for (const auto& [name, n] : counts) chiSquare += (n - 400.0) * (n - 400.0) / 400.0;
    // 37 degrees of freedom: 99.9% of uniform draws stay below 70.
    EXPECT_LT(chiSquare, 70.0);
}

TEST_F(GachaFixture, APaidDrawOfANewGrueWearsItSavesItAndCostsTheExactPrice) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = "gu010";
    PS::coins = gacha().gachaCost;
    gacha().ClickGacha();
    EXPECT_EQ(PS::coins, 0) << "coins equal to the price are enough";
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu010);
    EXPECT_TRUE(Owns(PlayerSkin::gu010));
    EXPECT_EQ(PlayerProfile::Instance->PlayerSkinCount(), static_cast<int>(PS::playerSkins.size()));
    // Reads the store rather than PlayerStatus, so the draw must have saved by itself.
    auto saved = nlohmann::json::parse(*run.t.store().Get(PlayerStatus::kSaveKey));
    EXPECT_EQ(saved["currentSkin"], "gu010");
    // A new Grue is appended, so the latest one is last in the list.
    EXPECT_EQ(saved["playerSkins"].back()["skin"], "gu010");
    EXPECT_EQ(Gacha::drawsMade, 1);

    // Started after the first draw, so it holds the second click's lines alone. The exact match
    // shows that the click stops before the price check, which would log a refusal now that no
    // coins are left.
    LogCapture log;
    gacha().ClickGacha();
    EXPECT_EQ(log.texts(), std::vector<std::string>({"gacha!"})) << "one draw a visit";
}

TEST_F(GachaFixture, ADuplicatePaysOneGrueRidadazuvAndKeepsTheSkinWorn) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = "gu0001";
    PS::currentSkin = PlayerSkin::gu0001;
    PS::coins = 100;
    PS::grueCoins = 4;
    const int duplicates = PlayerProfile::Instance->DuplicatedGrueCount();
    LogCapture log;
    gacha().ClickGacha();
    EXPECT_TRUE(log.Contains("ハズレ！"));
    EXPECT_EQ(PS::grueCoins, 5);
    EXPECT_EQ(PS::coins, 100 - gacha().gachaCost);
    EXPECT_EQ(PlayerProfile::Instance->DuplicatedGrueCount(), duplicates + 1);
    // The owned Grue gets no second entry; the repeat is kept in the profile's duplicate count.
    EXPECT_EQ(PS::playerSkins.size(), 1u);
    // Past the 9.25 s at which a duplicate's sequence ends, so a second payment along the way
    // would show.
    run.t.StepSeconds(9.5);
    EXPECT_EQ(PS::grueCoins, 5) << "nothing more without an advertisement";
}

TEST_F(GachaFixture, ASpecialDrawIsFreeAndKeepsTheGrueRidadazuv) {
    // Too few for an ordinary draw, which is refused even at 29, so charging for this one would
    // show up as a refusal.
    PS::coins = 3;
    PS::grueCoins = 12;
    ASSERT_NO_FATAL_FAILURE(EnterGacha(true));
    gacha().ClickGacha();
    EXPECT_TRUE(Owns(PlayerSkin::gu036));
    EXPECT_EQ(PS::coins, 3);
    EXPECT_EQ(PS::grueCoins, 12);
    EXPECT_EQ(screen().ideaRidadazuv->alpha, 0.0f) << "no price to show";
}

// A refused draw says why and goes home: the gacha scene has no other way out.
struct RefusalCase {
    const char* name;
    bool special;
    const char* logLine;
    // A localization key; the screen is compared with its translation.
    const char* text;
};
const RefusalCase kRefusals[] = {
    {"TooFewCoins", false, "Coins are not enough", Gacha::kNotEnoughCoinsText},
    {"EverySpecialOwned", true, "No special Grue left to draw", Gacha::kNoSpecialLeftText},
};
class GachaRefusal : public GachaFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(GachaRefusal, SaysWhyLeavesEverythingAsItWasAndReturnsHome) {
    const RefusalCase& c = GetParam();
    if (c.special) {
        for (const auto& t : PlayerSkinTemplates::Instance->playerSpecialSkinTemplates)
            Own({Parse<PlayerSkin>(t->name())});
    }
    // The special row gets plenty of coins, so that its refusal can come only from having no Grue
    // left.
    PS::coins = c.special ? 500 : 29;
    ASSERT_NO_FATAL_FAILURE(EnterGacha(c.special));
    const auto skins = PS::playerSkins.size();
    LogCapture log;
    gacha().ClickGacha();
    EXPECT_TRUE(log.Contains(c.logLine));
    // A refusal uses up the visit's draw too.
    EXPECT_FALSE(gacha().beforeGacha);
    EXPECT_EQ(PS::coins, c.special ? 500 : 29);
    EXPECT_EQ(PS::playerSkins.size(), skins);
    EXPECT_EQ(Gacha::drawsMade, 0);
    EXPECT_EQ(gacha().gachaResult.get(), nullptr) << "nothing staged";
    // Checks the parents as well: a text under an inactive canvas would not be seen.
    ASSERT_TRUE(screen().refusalText->gameObject()->activeInHierarchy());
    EXPECT_EQ(screen().refusalText->text(), LocalizationUtil::GetLocalizationString(c.text));
    EXPECT_TRUE(run.StepUntil([&] { return run.AtHome(); }, 10.0)) << "back home";
}

INSTANTIATE_TEST_SUITE_P(Gacha, GachaRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// After the draw, on the simulated clock: a new Grue is announced at 5 s and leaves at 7 s; a
// duplicate dissolves into its coin at 7 s, the counter shows it at 7.75 s, and it leaves at
// 9.25 s, or offers the advertisement then.
TEST_F(GachaFixture, ANewGruesSequenceLeavesSevenSecondsAfterTheDraw) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = "gu010";
    PS::coins = 100;
    gacha().ClickGacha();
    SceneObject* fresh = screen().newImage.get();
    // The steps add up from the click: 4.95, 5.05, 5.35, 6.85 and 7.00 s. Each change is bracketed
    // by a check shortly before and one at or after it.
    run.t.StepSeconds(4.95);
    EXPECT_FALSE(fresh->activeSelf());
    run.t.StepSeconds(0.1);
    EXPECT_TRUE(fresh->activeSelf()) << "the blink starts at 5 s";
    run.t.StepSeconds(0.3);
    EXPECT_FALSE(fresh->activeSelf()) << "and blinks";
    run.t.StepSeconds(1.5);
    EXPECT_FALSE(Leaving());
    run.t.StepSeconds(0.15);
    EXPECT_TRUE(fresh->activeSelf()) << "shown for good";
    EXPECT_TRUE(Leaving()) << "home at 7 s";
    EXPECT_TRUE(run.StepUntil([&] { return run.AtHome(); }, 10.0));
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu010);
}

TEST_F(GachaFixture, ADuplicatesSequencePaysItsCoinOnScreenAndLeavesAtNineAndAQuarterSeconds) {
    PS::coins = 100;
    PS::grueCoins = 2;
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = "gu0001";
    gacha().ClickGacha();
    TransparencyGroup& picture = *screen().duplicatedImage;
    // The checks fall at 5.00, 6.95, 7.05, 7.80, 9.15 and 9.25 s after the click.
    run.t.StepSeconds(5.0);
    EXPECT_EQ(picture.alpha, 0.0f) << "clear on the frame its effect starts";
    run.t.StepSeconds(1.95);
    EXPECT_EQ(gacha().bonusRidadazuv.get(), nullptr);
    run.t.StepSeconds(0.1);
    ASSERT_NE(gacha().bonusRidadazuv.get(), nullptr) << "the coin takes the Grue's place at 7 s";
    // PlayerStatus already holds the paid coin from the click; only the shown number lags.
    EXPECT_EQ(screen().grueCoinText->text(), "2") << "the count waits for its coin";
    run.t.StepSeconds(0.75);
    EXPECT_EQ(screen().grueCoinText->text(), "3");
    EXPECT_NEAR(gacha().bonusRidadazuv->position().y, 1.5f, 1e-3f);
    run.t.StepSeconds(1.35);
    EXPECT_FALSE(Leaving());
    run.t.StepSeconds(0.1);
    EXPECT_TRUE(Leaving());
}

TEST_F(GachaFixture, TheAdvertisementOfferAndItsPayoutOnTheSimulatedClock) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = "gu0001";
    PS::coins = 100;
    // The duplicate's own coin fills one of the two free places, so the reward has room for just
    // one and must be cut off at the limit.
    PS::grueCoins = PS::maxGrueCoin - 2;
    // Makes the offer certain; without it the scene would leave at 9.25 s.
    gacha().adProb = 1.0f;
    gacha().adBonusCoin = 5;
    gacha().ClickGacha();
    run.t.StepSeconds(9.3);
    EXPECT_FALSE(Leaving()) << "the offer waits for the player";
    ASSERT_TRUE(screen().adCanvas->gameObject()->activeSelf());
    SceneObject* canvas = screen().adCanvas->gameObject();
    // On two bools != means exactly one is present. Which one depends on whether an advertisement
    // is ready, and the test leaves that open.
    EXPECT_NE(canvas->Find("AdButtonHolder") != nullptr, canvas->Find("AdButtonOffHolder") != nullptr)
        << "one offer's button, for what is ready";
    EXPECT_EQ(screen().grueRidadazuv->alpha, 1.0f);

    // The advertisement's reward arrives: two coins fly to the counter and the count rises a second later.
    gacha().DuplicatedGrueRidadazuv();
    // Counted from the reward, the checks fall at 0.95, 1.05, 1.95 and 2.05 s, so the scene leaves
    // about two seconds after it.
    run.t.StepSeconds(0.95);
    EXPECT_EQ(PS::grueCoins, PS::maxGrueCoin - 1);
    run.t.StepSeconds(0.1);
    EXPECT_EQ(PS::grueCoins, PS::maxGrueCoin) << "held at the limit";
    EXPECT_NEAR(gacha().bonusRidadazuv->position().x, -10.518f, 1e-3f);
    run.t.StepSeconds(0.9);
    EXPECT_FALSE(Leaving());
    run.t.StepSeconds(0.1);
    EXPECT_TRUE(Leaving());
}

TEST_F(GachaFixture, TheOddsAreTodaysRulesInNumbers) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::currentMonth = 12;
    gacha().firstSeasonnGrueProb = 0.3f;
    GachaOdds odds = TodaysOdds(gacha());
    EXPECT_TRUE(odds.seasonOffered);
    EXPECT_FLOAT_EQ(odds.seasonChance, 0.3f);
    // The ordinary Grues share what the season Grue leaves: with a chance of 0.3 they split 0.7
    // equally.
    EXPECT_FLOAT_EQ(odds.eachNormalChance * odds.normalCount + odds.seasonChance, 1.0f);
    Own({PlayerSkin::gu051});
    odds = TodaysOdds(gacha());
    // Once owned it loses its own chance and is one entry among the rest: with 37 ordinary Grues,
    // 1 / 38 or about 2.6%.
    EXPECT_FLOAT_EQ(odds.seasonChance, 1.0f / (odds.normalCount + 1));
    PS::currentMonth = 0;
    EXPECT_FALSE(TodaysOdds(gacha()).seasonOffered);
    EXPECT_EQ(Percent(0.125f), "12.5%");
    EXPECT_EQ(Percent(1.0f), "100%");

    // Opened with the month at 0, so the panel must say there is no season Grue and give each
    // ordinary one an equal share of the whole.
    screen().ToggleOdds();
    ASSERT_TRUE(screen().oddsPanel->activeSelf());
    const std::string& shown = screen().oddsText->text();
    EXPECT_NE(shown.find(LocalizationUtil::GetLocalizationString("gacha_odds_no_season")), std::string::npos)
        << shown;
    EXPECT_NE(shown.find(Percent(1.0f / odds.normalCount)), std::string::npos) << shown;
}

}  // namespace
}  // namespace grue
