#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "bot/AutoPlayer.h"
#include "player/HopWorld.h"
#include "player/Nearest.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::HopWorldOptions;
using testing::LogSpec;
using testing::River;
using testing::Road;
using testing::RowSpec;
using testing::Traffic;

std::vector<int> WallExcept(std::vector<int> gaps) {
    std::vector<int> wall;
    for (int cell = -10; cell <= 10; ++cell) {
        if (std::find(gaps.begin(), gaps.end(), cell) == gaps.end()) wall.push_back(cell);
    }
    return wall;
}

using Cell = std::pair<int, int>;  // row, lateral cell

// Lets the bot play until the character stands on row `goal` or the run ends, at most `seconds`.
struct Outcome {
    bool reached = false;
    float lowestX = 0.0f;    // how far back it went on the way
    std::set<Cell> stoodOn;  // the cells it stood on
};
Outcome Play(HopWorld& w, float goal, double seconds) {
    w.t->CreateObject("Bot")->AddComponent<AutoPlayer>();
    Outcome out;
    out.lowestX = w.position().x;
    for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
        if (PlayerStatus::playStatus != PlayStatus::Playing) return out;
        w.t.Step();
        out.lowestX = std::min(out.lowestX, w.position().x);
        if (w.Standing())
            out.stoodOn.emplace(static_cast<int>(Nearest(w.position().x)), static_cast<int>(Nearest(w.position().z)));
        if (w.position().x > goal - 0.5f && w.Standing()) {
            out.reached = true;
            return out;
        }
    }
    return out;
}

// Traffic both ways, a wall with one gap, and two rivers flowing opposite ways.
TEST(AutoPlayer, CrossesTrafficObstaclesAndRiversThroughTheTouchScreen) {
    std::vector<RowSpec> course = {
        Road(),
        Road(),
        Traffic(true, {LogSpec{-6.0f, 2.0f, 4.0f}}, 1.8f),
        Traffic(false, {LogSpec{5.0f, 3.0f, 3.0f}}, 2.2f),
        Road(),
        Road(WallExcept({3})),
        Road(),
        River(true, {LogSpec{-2.0f, 3.0f, 1.5f}}, 2.5f),
        River(false, {LogSpec{4.0f, 4.0f, 1.2f}}, 3.0f),
        Road(),
        Road(),
    };
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        HopWorld w(course, {.seed = seed});
        EXPECT_TRUE(Play(w, 10.0f, 60.0).reached) << seed;
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << seed;
    }
}

// A car is about to pass the character's lane: crossing at once would meet it halfway, so the
// bot lets it go by first.
TEST(AutoPlayer, WaitsForTheCarToPass) {
    HopWorld w({Road(), Traffic(true, {LogSpec{-2.5f, 1.0f, 3.0f}}), Road()});
    ASSERT_TRUE(w.WaitUntilStanding());
    w.t->CreateObject("Bot")->AddComponent<AutoPlayer>();
    // While the car has yet to reach the lane the character stays put.
    while (w.row(1).Find("ObjectHolder")->GetChild(0)->position().z < 0.0f) {
        w.t.Step();
        ASSERT_LT(w.position().x, 0.1f);
    }
    for (int i = 0; i < 180 && w.position().x < 1.5f; ++i) w.t.Step();
    ASSERT_TRUE(w.WaitUntilStanding());
    EXPECT_NEAR(w.position().x, 2.0f, 1e-4f);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
}

// Standing in a lane with a truck coming and the row ahead walled off, the bot hops back.
TEST(AutoPlayer, HopsBackOutOfAVehiclesWay) {
    HopWorld w({Road(), Traffic(true, {LogSpec{-5.0f, 2.0f, 3.0f}}), Road(WallExcept({})), Road()},
               HopWorldOptions{.startX = 1.0f});
    ASSERT_TRUE(w.WaitUntilStanding());
    Outcome out = Play(w, 3.0f, 4.0);
    EXPECT_FALSE(out.reached);
    EXPECT_LT(out.lowestX, 0.1f);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
}

// Logs one cell long drifting fast: the bot hops where a log will be when it lands, rides, and
// gets off onto the far bank.
TEST(AutoPlayer, BoardsShortFastLogs) {
    for (std::uint64_t seed : {1u, 2u}) {
        HopWorld w({Road(), Road(), River(true, {LogSpec{-9.0f, 1.0f, 2.2f}}, 1.6f), Road(), Road()},
                   {.seed = seed});
        EXPECT_TRUE(Play(w, 4.0f, 30.0).reached) << seed;
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << seed;
    }
}

// The opening straight ahead leads into a pocket with no way on; the only way through is six
// cells to the side. The bot goes there at once instead of hopping into the pocket.
TEST(AutoPlayer, WalksRoundADeadEndToTheWayThrough) {
    HopWorld w({Road(), Road(WallExcept({0, 6})), Road(WallExcept({6})), Road(), Road()});
    ASSERT_TRUE(w.WaitUntilStanding());
    w.t->CreateObject("Bot")->AddComponent<AutoPlayer>();
    for (int i = 0; i < 60 * 20 && w.position().x < 3.5f; ++i) {
        w.t.Step();
        if (w.Standing() && std::abs(w.position().x - 1.0f) < 1e-3f) {
            EXPECT_NEAR(w.position().z, 6.0f, 1e-3f) << "went into the pocket";
        }
    }
    EXPECT_GT(w.position().x, 3.5f);
}

// A creature's reach as the creatures keep it: a box over cells, switched on.
void Threaten(HopWorld& w, glm::vec3 centre, glm::vec3 half, bool lethal = false) {
    auto* zone = w.t->CreateObject("Creature")->AddComponent<ThreatZone>();
    zone->centre = centre;
    zone->halfExtents = half;
    zone->lethal = lethal;
    zone->active = true;
}

std::vector<RowSpec> OpenGround(int rows) { return std::vector<RowSpec>(static_cast<std::size_t>(rows), Road()); }

// A creature's reach straight ahead, over a whole row but for one cell, or over many rows: the
// bot goes round it and never stands inside it.
TEST(AutoPlayer, KeepsOutOfACreaturesReach) {
    struct Case {
        const char* what;
        glm::vec3 centre;
        glm::vec3 half;
    };
    const Case cases[] = {
        {"straight ahead", {2.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 1.5f}},
        {"a row open at one cell", {2.0f, 0.5f, -3.25f}, {0.5f, 0.5f, 7.0f}},
        {"a watch five cells square", {4.0f, 0.5f, 0.0f}, {2.5f, 1.0f, 2.5f}},
    };
    for (const Case& c : cases) {
        HopWorld w(OpenGround(9));
        Threaten(w, c.centre, c.half);
        Outcome out = Play(w, 8.0f, 30.0);
        EXPECT_TRUE(out.reached) << c.what;
        for (auto [x, cell] : out.stoodOn) {
            glm::vec3 d = glm::abs(glm::vec3(x, 0.5f, cell) - c.centre);
            EXPECT_FALSE(d.x <= c.half.x && d.z <= c.half.z) << c.what << ": stood on " << x << "," << cell;
        }
    }
}

// Standing inside a creature's reach the bot leaves it within a few hops: for the nearest cell
// outside when there is one, straight through when every hop lands inside.
TEST(AutoPlayer, FleesAReachItStandsIn) {
    struct Case {
        const char* what;
        std::vector<RowSpec> course;
        glm::vec3 half;  // round the start
        double seconds;
    };
    const Case cases[] = {
        {"its own cell, walled in ahead", {Road(), Road(WallExcept({})), Road()}, {0.5f, 0.5f, 0.5f}, 1.0},
        {"every cell for two rows on", OpenGround(6), {2.5f, 0.5f, 11.0f}, 2.5},
    };
    for (const Case& c : cases) {
        HopWorld w(c.course);
        ASSERT_TRUE(w.WaitUntilStanding()) << c.what;
        Threaten(w, {0.0f, 0.5f, 0.0f}, c.half);
        Play(w, 99.0f, c.seconds);
        ASSERT_TRUE(w.WaitUntilStanding()) << c.what;
        glm::vec3 d = glm::abs(w.position());
        EXPECT_TRUE(d.x > c.half.x || d.z > c.half.z) << c.what << ": at " << d.x << "," << d.z;
    }
}

// A reach over the whole row ahead: a risk the bot takes in the end to get on, but a blast already
// on its way is never worth it, however long it waits.
TEST(AutoPlayer, WaitsOutABlastOnItsWayButInTheEndRisksAReach) {
    for (bool lethal : {false, true}) {
        HopWorld w(OpenGround(5));
        ASSERT_TRUE(w.WaitUntilStanding());
        Threaten(w, {2.0f, 0.5f, 0.0f}, {0.5f, 0.5f, 11.0f}, lethal);
        Outcome out = Play(w, 4.0f, 20.0);
        EXPECT_EQ(out.reached, !lethal) << lethal;
        bool stoodInside = std::any_of(out.stoodOn.begin(), out.stoodOn.end(), [](Cell c) { return c.first == 2; });
        EXPECT_EQ(stoodInside, !lethal) << lethal;
    }
}

// A coin a step aside from the way on is taken; one far to the side is not worth the detour.
TEST(AutoPlayer, StepsAsideForACoinOnTheWay) {
    struct Case {
        Cell coin;
        bool taken;
    };
    for (Case c : {Case{{2, 1}, true}, Case{{2, 6}, false}}) {
        HopWorld w(OpenGround(7));
        SceneObject* coin = w.t->CreateObject("IdeaRidadazuv", w.row(c.coin.first).Find("ObjectHolder"));
        coin->tag = "IdeaRidadazuv";
        coin->localPosition = glm::vec3(0.0f, 0.65f, static_cast<float>(c.coin.second));
        auto* box = coin->AddComponent<BoxCollider>();
        box->size = glm::vec3(0.5f);
        box->isTrigger = true;
        Outcome out = Play(w, 6.0f, 30.0);
        EXPECT_TRUE(out.reached) << c.coin.second;
        EXPECT_EQ(out.stoodOn.contains(c.coin), c.taken) << c.coin.second;
    }
}

}  // namespace
}  // namespace grue
