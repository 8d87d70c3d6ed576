/*
 * Date formatting, parsing and arithmetic, the simulated frame clock and the seeded random
 * generator are checked here without an engine. All inputs are fixed dates, seeds and time steps,
 * so results do not depend on the machine's clock. The clock test is one running sequence in which
 * each BeginFrame builds on the frames before it.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Random.h"

namespace grue {
namespace {

TEST(DateTime, FormatsAndParsesTheGamesPatterns) {
    DateTime d = DateTime::FromCivil(2024, 3, 5, 21, 7, 9);
    EXPECT_EQ(d.Format("yyyy-MM-dd HH-mm-ss"), "2024-03-05 21-07-09");
    EXPECT_EQ(d.Format("yyyy/MM/dd HH:mm:ss"), "2024/03/05 21:07:09");
    EXPECT_EQ(d.Format("yyyy-MM-dd_HH-mm-ss") + ".png", "2024-03-05_21-07-09.png");
    EXPECT_EQ(DateTime::ParseExact("2024-03-05 21-07-09", "yyyy-MM-dd HH-mm-ss"), d);
    EXPECT_EQ(DateTime::MinValue().Format("yyyy-MM-dd HH-mm-ss"), "0001-01-01 00-00-00");
    // The smallest date must survive a round trip through text.
    EXPECT_EQ(DateTime::ParseExact("0001-01-01 00-00-00", "yyyy-MM-dd HH-mm-ss"), DateTime::MinValue());
}

TEST(DateTime, ParseExactRefusesAnythingElse) {
    for (const char* bad : {"2023/12/31 23-59-59", "2023-12-31 23:59:59", "2023-02-30 10-00-00", "2023-13-01 10-00-00",
                            "2023-12-31 24-00-00", "23-12-31 23-59-59", "2023-12-31 23-59-59 ", "", "2023-12-31"}) {
        // The refused inputs cover wrong separators, impossible dates and times such as February
        // 30 or hour 24, a short year, a trailing space, empty text and a missing time.
        EXPECT_FALSE(DateTime::ParseExact(bad, "yyyy-MM-dd HH-mm-ss")) << bad;
    }
    // 2024 is a leap year, so February 29 is a real date and must parse.
    EXPECT_TRUE(DateTime::ParseExact("2024-02-29 00-00-00", "yyyy-MM-dd HH-mm-ss"));
}

TEST(DateTime, ArithmeticAndUnixConversionAgree) {
    DateTime newYear = DateTime::FromCivil(2023, 12, 31, 23, 59, 59).AddSeconds(1.5);
    EXPECT_EQ(newYear.Format("yyyy-MM-dd HH:mm:ss"), "2024-01-01 00:00:00");
    // 23:59:59 plus 1.5 s is half a second past midnight; the format drops the fraction, so it is
    // checked separately.
    EXPECT_EQ(newYear.Microsecond(), 500000);
    EXPECT_EQ(DateTime::UtcFromUnix(784111777.0), DateTime::FromCivil(1994, 11, 6, 8, 49, 37));
    EXPECT_DOUBLE_EQ(DateTime::FromCivil(2024, 1, 1).SecondsSince(DateTime::FromCivil(2023, 12, 31)), 86400.0);
}

TEST(SimulatedClock, AdvancesOneSixtiethPerFrameAndCapsLongFrames) {
    SimulatedClock clock(DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    clock.BeginFrame();
    // The first frame has no predecessor to measure from, so its delta is zero.
    EXPECT_EQ(clock.deltaTime(), 0.0f);
    clock.BeginFrame();
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 60.0f);
    clock.AddPendingTime(5.0);
    clock.BeginFrame();
    // The pending 5 s plus the regular 1/60 s exceeds the cap, so the frame reports 1/3 s.
    EXPECT_FLOAT_EQ(clock.deltaTime(), 1.0f / 3.0f);
    // The wall clock is not capped: five real seconds passed.
    EXPECT_NEAR(clock.Now().SecondsSince(DateTime::FromCivil(2026, 1, 1, 12, 0, 0)), 5.0 + 2.0 / 60.0, 1e-6);
    // Counting starts at 0: three BeginFrame calls give 2, and only the last two added their 1/60
    // s.
    EXPECT_EQ(clock.frameCount(), 2);
}

TEST(Random, FollowsTheDrawRulesAndReplaysWithItsSeed) {
    Random a(42), b(42);
    EXPECT_EQ(a.Range(5, 5), 5);
    // An empty or reversed range yields its first argument.
    EXPECT_EQ(a.Range(5, 3), 5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = a.Range(-10, 11);
        ASSERT_GE(r, -10);
        ASSERT_LT(r, 11);
        seen.insert(r);
        float f = a.Range(0.25f, 0.5f);
        ASSERT_GE(f, 0.25f);
        // Unlike the integer form, the float form may return its upper bound.
        ASSERT_LE(f, 0.5f);
    }
    // The upper bound 11 is excluded, leaving -10 to 10, which is 21 values.
    EXPECT_EQ(seen.size(), 21u);
    Random c(42);
    // b has not drawn yet, so it must match a fresh generator with the same seed, however much a
    // has drawn.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(b.NextBits(), c.NextBits());
}

}  // namespace
}  // namespace grue
