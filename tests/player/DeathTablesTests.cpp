/*
 * Checks how a run's distance becomes coins and how a death becomes a message code, first on small
 * hand-made tables and then on the shipped ones. Chances are mostly pinned to 0 or 1 so that a
 * random choice has a single outcome. DeathMessage::Start validates the tables and publishes the
 * object through a static pointer, which the tests calling Start clear again because their object
 * is a local. The last test fills the same classes through the Configure functions and walks them
 * for gaps and for codes without words.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "content/death/DeathTables.h"
#include "content/text/TextTables.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "player/CoinCalculator.h"
#include "player/DeathMessage.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using Band = CoinCalculator::DistanceCoinTransform;
using Entry = DeathMessage::ProbabilityData;

TEST(CoinCalculator, EveryLowerBandPaysInFullAndTheCurrentOneInPart) {
    CoinCalculator calculator;
    // Bands include both ends, so these are 100, 200 and 100 long and worth 10, 10 and 40 coins in
    // full. Distance within a band counts from the end of the one before: 150 is 50 into the
    // second.
    calculator.distanceCoinTransform = {{1, 100, 10.0f}, {101, 300, 20.0f}, {301, 400, 2.5f}};
    calculator.minBonus = 2;
    struct Case {
        int distance;
        int coins;
    };
    const Case cases[] = {
        {0, 2},      // before the first band: the least a run pays
        {15, 2},     // one coin earned, the least is more
        {35, 3},     // a part coin is not paid
        {100, 10},   // the first band in full
        {150, 12},   // 10 + 50 / 20
        {300, 20},   // two bands in full
        {310, 24},   // 10 / 2.5 in the third band
        {1000, 60},  // beyond the last band everything counts in full
        {-5, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(calculator.GetCoinFromDistance(c.distance), c.coins) << c.distance;
}

// A roll draws a whole number from 0 up to, but not including, the denominator and wins when it
// lies below the weight. A draw of 0 beats 0.5 but not 0.0, so a zero weight cannot win.
TEST(CoinCalculator, AWeightComesUpAgainstTheWholeNumbersBelowIt) {
    testing::TestEngine t;
    CoinCalculator calculator;
    calculator.bonusDenominator = 1;  // the draw is always 0
    calculator.bonusAdDenominator = 10;
    EXPECT_TRUE(calculator.RollBonus(0.5f));
    EXPECT_FALSE(calculator.RollBonus(0.0f));
    // Three winning draws in ten give about 300 hits. The limits leave room for chance but exclude
    // 200 and 400, the counts to expect if the comparison were off by one.
    int hits = 0;
    for (int i = 0; i < 1000; ++i) hits += calculator.RollBonusAd(3.0f) ? 1 : 0;  // 0, 1 and 2 of 0..9
    EXPECT_GT(hits, 250);
    EXPECT_LT(hits, 350);
    EXPECT_FLOAT_EQ(calculator.GetBonusFromDistance(0), 0.0f);
}

// Each entry names its distance band in its first message.
DeathMessage MessagesFor(std::vector<Entry> entries) {
    DeathMessage messages;
    // Despite its name, this is the chance that the tables are asked: 1 sends the lookup to them,
    // 0 answers with blankMessageCode.
    messages.blankMessageProb = 1.0f;
    messages.blankMessageCode = "blank";
    messages.probDatas = std::move(entries);
    return messages;
}

// The other chances keep their defaults, which add nothing to the sum, so pattern 1 is certain and
// the message tells which entry answered. A maxDistance of 0 leaves the band open at the top.
Entry Only(int minDistance, int maxDistance, const char* message) {
    Entry entry;
    entry.minDistance = minDistance;
    entry.maxDistance = maxDistance;
    entry.pattern1Prob = 1.0f;
    entry.pattern1Message = message;
    return entry;
}

TEST(DeathMessageChoice, TheFirstTableCoveringTheDistanceIsUsed) {
    testing::TestEngine t;
    DeathMessage messages = MessagesFor({Only(0, 10, "short"), Only(11, 50, "mid"), Only(51, 0, "long")});
    struct Case {
        int distance;
        const char* message;
    };
    const Case cases[] = {{0, "short"}, {10, "short"}, {35, "mid"}, {50, "mid"}, {51, "long"}, {80, "long"}};
    for (const Case& c : cases) {
        EXPECT_EQ(messages.GetMessage(c.distance, CauseOfDeath::Bombed, PlayerSkin::gu0001), c.message)
            << c.distance;
    }
    messages.probDatas.pop_back();  // no open end: a long run finds nothing
    EXPECT_THROW(messages.GetMessage(80, CauseOfDeath::Bombed, PlayerSkin::gu0001), std::runtime_error);
}

TEST(DeathMessageChoice, TheBlankChanceDecidesWhetherTheTablesAreAsked) {
    testing::TestEngine t;
    DeathMessage messages = MessagesFor({Only(0, 0, "table")});
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(messages.GetMessage(5, CauseOfDeath::Lava, PlayerSkin::gu0001));
    EXPECT_EQ(seen, std::set<std::string>{"table"});
    messages.blankMessageProb = 0.0f;
    seen.clear();
    for (int i = 0; i < 200; ++i) seen.insert(messages.GetMessage(5, CauseOfDeath::Lava, PlayerSkin::gu0001));
    EXPECT_EQ(seen, std::set<std::string>{"blank"});
}

TEST(DeathMessageChoice, EachPatternAnswersWithItsOwnMessage) {
    testing::TestEngine t;
    auto catalogue = SceneObject::Create("Catalogue");
    auto* skins = catalogue->AddComponent<PlayerSkinTemplates>();
    auto skin = SceneObject::Create("gu002");
    skin->AddComponent<PlayerModel>()->deathMessage = "death_gu002";
    skins->playerSkinTemplates.push_back(skin);
    // The skin pattern answers with the deathMessage of the PlayerModel on the skin's template,
    // found through this pointer.
    PlayerSkinTemplates::Instance = skins;

    Entry entry;
    entry.pattern1Message = "one";
    entry.patetrn2Message = "two";
    entry.causeOfDeathMessages = {
        {CauseOfDeath::Bombed, "boom"}, {CauseOfDeath::Lava, "hot"}, {CauseOfDeath::Lava, "x"}};
    struct Case {
        float p1, p2, cause, skin;
        const char* message;
    };
    const Case cases[] = {
        {1, 0, 0, 0, "one"},
        {0, 1, 0, 0, "two"},
        {0, 0, 1, 0, "hot"},  // the first message for the cause
        {0, 0, 0, 1, "death_gu002"},
    };
    // The entry is reused, so all four chances are rewritten each round to leave a single one at
    // 1. The skin chance is still 1 after the last round, which is why causeOnly has to clear it.
    for (const Case& c : cases) {
        entry.pattern1Prob = c.p1;
        entry.pattern2prob = c.p2;
        entry.patternCauseOfDeathProb = c.cause;
        entry.patternSkinProb = c.skin;
        DeathMessage messages = MessagesFor({entry});
        EXPECT_EQ(messages.GetMessage(3, CauseOfDeath::Lava, PlayerSkin::gu002), c.message);
    }
    DeathMessage causeOnly = MessagesFor({entry});
    causeOnly.probDatas[0].patternSkinProb = 0.0f;
    causeOnly.probDatas[0].patternCauseOfDeathProb = 1.0f;
    EXPECT_THROW(causeOnly.GetMessage(3, CauseOfDeath::Drowned, PlayerSkin::gu002), std::runtime_error);
}

TEST(DeathMessageChoice, TablesWhoseChancesDoNotAddUpToOneAreReported) {
    testing::TestEngine t;
    // 0.5 + 0.4 makes 0.9, so entries 1 and 2 both fail. The error names the first of them,
    // counting from zero.
    Entry half = Only(0, 10, "a");
    half.pattern1Prob = 0.5f;
    half.patternSkinProb = 0.4f;
    DeathMessage messages = MessagesFor({Only(0, 10, "a"), half, half});
    try {
        messages.Start();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "ProbalityData[1]s prob sum is not 1.");
    }
    // Instance is set although Start threw, so publishing comes before the check.
    EXPECT_EQ(DeathMessage::Instance, &messages);
    DeathMessage::Instance = nullptr;
}

// The shipped tables: they pass their own check, cover every distance and cause, and every code
// they can answer has words in the text tables.
TEST(DeathContent, TheShippedTablesAnswerEveryDeathWithAKnownCode) {
    testing::TestEngine t;
    RegisterTextTables();
    DeathMessage messages;
    ConfigureDeathMessage(messages);
    EXPECT_NO_THROW(messages.Start());
    DeathMessage::Instance = nullptr;
    std::set<std::string> codes{messages.blankMessageCode};
    for (const Entry& entry : messages.probDatas) {
        codes.insert(entry.pattern1Message);
        codes.insert(entry.patetrn2Message);
        for (const auto& m : entry.causeOfDeathMessages) codes.insert(m.message);
        // The cause pattern throws when it has no message for a cause, so each table needs one for
        // each. Alive is an enum member but not a death.
        for (const auto& member : EnumMembers<CauseOfDeath>()) {
            if (member.value == CauseOfDeath::Alive) continue;
            auto it = std::find_if(entry.causeOfDeathMessages.begin(), entry.causeOfDeathMessages.end(),
                                   [&](const auto& m) { return m.causeOfDeath == member.value; });
            EXPECT_NE(it, entry.causeOfDeathMessages.end()) << member.name;
        }
    }
    EXPECT_EQ(messages.probDatas.back().maxDistance, 0);
    for (const std::string& code : codes) {
        EXPECT_NE(Localization::Lookup(Localization::kStringTableName, code), code) << code;
    }

    CoinCalculator calculator;
    ConfigureCoinCalculator(calculator);
    // Holds the distance at which the coming band must start: 1 at first, then one past the
    // previous end, so a band ending at 100 requires 101. Distance is divided by the denominator,
    // which therefore must be above 0.
    int next = 1;
    for (const Band& band : calculator.distanceCoinTransform) {
        EXPECT_EQ(band.minDistance, next);  // no gaps, no overlaps
        EXPECT_GE(band.maxDistance, band.minDistance);
        EXPECT_GT(band.denominator, 0.0f);
        next = band.maxDistance + 1;
    }
}

}  // namespace
}  // namespace grue
