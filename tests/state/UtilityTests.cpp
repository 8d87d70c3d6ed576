/*
 * Checks the arc formulas of EMath and the small helpers of UniUtil: digits and grouping, timers,
 * random draws, copying, and looking up or destroying scene objects. The pure functions are tested
 * with tables of inputs and expected results. Whatever depends on frame time or scene objects runs
 * on a TestEngine through the Frames fixture, and Children adds a parent with three children on
 * top of it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "state/EMath.h"
#include "state/UniUtil.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// An enumeration with a second name for one value, to count values rather than names.
enum class Lane { Grass, Road, River, Water = River };

}  // namespace

// A specialization has to stand in the namespace of its template, so the unnamed namespace is
// closed around it. It must also come before the first use of EnumMembers<Lane>.
template <>
inline const auto& EnumMembers<Lane>() {
    // Four names but three values, since Water equals River; GetEnumLength must therefore give 3.
    static constexpr std::array<EnumMember<Lane>, 4> members{
        {{Lane::Grass, "Grass"}, {Lane::Road, "Road"}, {Lane::River, "River"}, {Lane::Water, "Water"}}};
    return members;
}

namespace {

using ::testing::ElementsAre;

constexpr float kTolerance = 1e-5f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

struct ArcCase {
    glm::vec3 start, end;
    float height, t;
    glm::vec3 clamped, unclamped;
};

TEST(EMath, ArcsRiseAtTheMiddleAndOnlyTheUnclampedOneOvershootsTheTrack) {
    const glm::vec3 o(0.0f);
    // The numbers fit a straight line plus height * 4t(1 - t). For t = 0.25 between heights 2 and
    // 4 that is 2.5 + 0.75 = 3.25. For t = 2 and height 2 the arc part is -16: the clamped line
    // stops at 4 and gives -12, the unclamped one runs on to 6 and gives -10.
    for (const ArcCase& c : {
             ArcCase{o, {2, 0, 0}, 1, 0.0f, o, o},
             ArcCase{o, {2, 0, 0}, 1, 0.5f, {1, 1, 0}, {1, 1, 0}},
             ArcCase{o, {2, 0, 0}, 1, 1.0f, {2, 0, 0}, {2, 0, 0}},
             // Past the end the ground track stops but the arc keeps falling.
             ArcCase{o, {2, 0, 0}, 1, 1.5f, {2, -3, 0}, {3, -3, 0}},
             ArcCase{o, {2, 0, 0}, 1, -0.5f, {0, -3, 0}, {-1, -3, 0}},
             // The straight line between the heights carries the arc; z follows like x.
             ArcCase{{0, 2, 0}, {4, 4, 8}, 1, 0.25f, {1, 3.25f, 2}, {1, 3.25f, 2}},
             ArcCase{{0, 2, 0}, {4, 4, 8}, 2, 2.0f, {4, -12, 8}, {8, -10, 16}},
         }) {
        SCOPED_TRACE("t = " + std::to_string(c.t));
        ExpectNear(EMath::Parabola(c.start, c.end, c.height, c.t), c.clamped);
        ExpectNear(EMath::ParabolaUnclamped(c.start, c.end, c.height, c.t), c.unclamped);
        // The flat overload must agree with the clamped arc in x and y.
        const glm::vec2 flat = EMath::Parabola(glm::vec2(c.start), glm::vec2(c.end), c.height, c.t);
        EXPECT_NEAR(flat.x, c.clamped.x, kTolerance);
        EXPECT_NEAR(flat.y, c.clamped.y, kTolerance);
    }
}

TEST(UniUtil, GetDigitCountsThroughA32BitFloat) {
    struct Case {
        int num, digits;
    };
    // Zero counts as one digit and a minus sign is not counted. 99999999 has eight digits, but the
    // nearest float is 100000000, hence 9.
    for (const Case& c : {Case{0, 1}, Case{9, 1}, Case{10, 2}, Case{999999, 6}, Case{1000000, 7},
                          // These become the next power of ten as floats.
                          Case{99999999, 9}, Case{999999999, 10}, Case{INT_MAX, 10}, Case{-123, 3}}) {
        EXPECT_EQ(UniUtil::GetDigit(c.num), c.digits) << c.num;
    }
}

TEST(UniUtil, Get3ketaFormatStrGroupsDigitsByThree) {
    struct Case {
        std::int64_t val;
        const char* text;
    };
    // -100 and -100000 make sure that no comma follows the minus sign. INT64_MIN has no positive
    // counterpart in 64 bits, so simply negating the value would overflow.
    for (const Case& c :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234567, "1,234,567"}, Case{-100, "-100"},
          Case{-1234, "-1,234"}, Case{-100000, "-100,000"}, Case{INT64_MIN, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(UniUtil::Get3ketaFormatStr(c.val), c.text);
    }
}

TEST(UniUtil, GetEnumLengthCountsValuesNotNames) {
    EXPECT_EQ(UniUtil::GetEnumLength<Lane>(), 3);
}

struct Frames : ::testing::Test {
    testing::TestEngine t;
    // The first frame lasts no time; from the second on each lasts 1/60 s.
    void SetUp() override {
        t.Step(2);
        ASSERT_GT(frame(), 0.0f);
    }
    float frame() { return t->clock().deltaTime(); }
};

TEST_F(Frames, TimersCountDownBelowZeroAndUpPastTheCheckTime) {
    float down = 1.5f * frame();
    // Each call takes one frame off the timer and reports whether it is now below zero: 1.5 frames
    // become 0.5, then -0.5.
    EXPECT_FALSE(UniUtil::CheckSubTime(down));
    EXPECT_FLOAT_EQ(down, 0.5f * frame());
    EXPECT_TRUE(UniUtil::CheckSubTime(down));

    float exact = 1.0f;
    EXPECT_FALSE(UniUtil::CheckSubTime(exact, 1.0f)) << "0 is not below 0";
    EXPECT_TRUE(UniUtil::CheckSubTime(exact, 0.25f));
    EXPECT_FLOAT_EQ(exact, -0.25f);

    float up = 0.0f;
    EXPECT_FALSE(UniUtil::CheckAddTime(up, frame())) << "reaching the check time is not exceeding it";
    EXPECT_TRUE(UniUtil::CheckAddTime(up, frame()));
    EXPECT_FLOAT_EQ(up, 2.0f * frame());

    // The three-number form adds, despite its name.
    float added = 1.0f;
    // 1 + 0.5 only reaches 1.5, which does not count as exceeding it; the second call gets to 2.0
    // and does.
    EXPECT_FALSE(UniUtil::CheckSubTime(added, 0.5f, 1.5f));
    EXPECT_TRUE(UniUtil::CheckSubTime(added, 0.5f, 1.5f));
    EXPECT_FLOAT_EQ(added, 2.0f);
}

TEST_F(Frames, RatesOfZeroAndAHundredPercentNeverAndAlwaysHit) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(UniUtil::CheckRate(0));
        ASSERT_TRUE(UniUtil::CheckRate(100));
        ASSERT_FALSE(UniUtil::CheckRate(0.0f));
    }
}

TEST_F(Frames, GetRandomDrawsEveryElementAndOnlyThose) {
    const std::vector<int> lanes{3, 5, 8};
    std::set<int> drawn;
    // With 300 draws from three elements, missing one by chance is practically impossible if the
    // draws are even.
    for (int i = 0; i < 300; ++i) drawn.insert(UniUtil::GetRandom(lanes));
    EXPECT_EQ(drawn, (std::set<int>{3, 5, 8}));
    EXPECT_THROW(UniUtil::GetRandom(std::vector<int>{}), std::out_of_range);
}

struct Loadout {
    std::string name;
    std::vector<int> coins;
    bool operator==(const Loadout&) const = default;
};
// Has to stand in the namespace of Loadout, where the JSON library finds the conversions by
// argument-dependent lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Loadout, name, coins)

TEST(UniUtil, DeepCopyRoundTripsThroughJson) {
    const Loadout original{"hopper", {1, 2, 3}};
    EXPECT_EQ(UniUtil::DeepCopy(original), original);
}

class DestroyOrder : public Cloneable<DestroyOrder> {
public:
    // Shared by all instances and kept between tests, so Children::SetUp empties it before making
    // new children.
    static inline std::vector<std::string> destroyed;
    void OnDestroy() override { destroyed.push_back(gameObject()->name()); }
};

struct Children : Frames {
    SceneObject* parent = nullptr;
    // These references turn false once their object is destroyed, which is how AnyKidLeft can ask
    // after the children without touching freed memory.
    std::vector<Ref<SceneObject>> kids;
    void SetUp() override {
        Frames::SetUp();
        DestroyOrder::destroyed.clear();
        parent = t->CreateObject("row");
        for (const char* name : {"a", "b", "c"}) {
            SceneObject* kid = t->CreateObject(name, parent);
            kid->AddComponent<DestroyOrder>();
            kids.emplace_back(kid);
        }
    }
    bool AnyKidLeft() const {
        for (const auto& kid : kids) {
            if (kid) return true;
        }
        return false;
    }
};

TEST_F(Children, DestroyChildObjectWaitsForTheEndOfTheFrame) {
    UniUtil::DestroyChildObject(parent);
    // The children are still attached right after the call and are gone only after the next step;
    // the parent itself stays.
    EXPECT_EQ(parent->childCount(), 3);
    t.Step();
    EXPECT_FALSE(AnyKidLeft());
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_NE(t->Find("row"), nullptr);
}

TEST_F(Children, DestroyImmediateChildObjectRemovesThemAtOnceLastFirst) {
    UniUtil::DestroyImmediateChildObject(parent);
    EXPECT_FALSE(AnyKidLeft());
    EXPECT_EQ(parent->childCount(), 0);
    // Each child notes its name as it is destroyed, so the list shows the order: from the last
    // child to the first.
    EXPECT_THAT(DestroyOrder::destroyed, ElementsAre("c", "b", "a"));
}

TEST_F(Frames, GetComponentWithTagFindsTheTaggedObjectsComponent) {
    SceneObject* player = t->CreateObject("Player");
    player->tag = "Player";
    auto* marker = player->AddComponent<DestroyOrder>();
    EXPECT_EQ(UniUtil::GetComponentWithTag<DestroyOrder>("Player"), marker);
    // A tag that no object carries gives a null pointer, so callers have to check the result.
    EXPECT_EQ(UniUtil::GetComponentWithTag<DestroyOrder>("Enemy"), nullptr);
}

}  // namespace
}  // namespace grue
