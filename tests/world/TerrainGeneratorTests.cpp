/*
 * Drives a TerrainGenerator on a small test theme and checks which rows it lays, what it puts on
 * them and when it drops old ones. The fixture holds the engine, the theme and a pointer to the
 * current generator, and its helpers turn a row's x into a place in the generator's list. Several
 * tests lay safe start rows first, then swap the probability tables or raise the score and ask for
 * more rows. Random choices are judged by the results seen over many rolls, or by weights that
 * leave one choice.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "creatures/VozadeDuriRaz.h"
#include "platform/physics/BoxCollider.h"
#include "player/PlayerModel.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"
#include "world/StripTestKit.h"

namespace grue {
namespace {

using testing::GenerateProb;
using testing::MakeTestPattern;
using testing::MakeTestRow;
using testing::RoadType;
using testing::SameTables;

// The engine is declared first, so it exists before the theme makes its scene objects and is
// destroyed after the theme. gen stays null until Make or the test itself sets it, and the row
// helpers need it.
struct TerrainFixture : ::testing::Test {
    testing::TestEngine t;
    std::shared_ptr<TerrainPattern> pattern = MakeTestPattern();
    TerrainGenerator* gen = nullptr;

    // A generator on this theme; its set-up runs in the first frame.
    TerrainGenerator& Make(int minDistance, int maxCount, int safeInit, std::vector<GenerateProb> probs) {
        gen = t->CreateObject("TerrainGenerator")->AddComponent<TerrainGenerator>();
        gen->terrainHolder = t->CreateObject("TerrainHolder");
        gen->terrainPattern = pattern;
        gen->minDistanceFromPlayer = minDistance;
        gen->maxTerrainCount = maxCount;
        gen->safeInitDistance = safeInit;
        gen->terrainGenerateProbs = SameTables(std::move(probs));
        t.Step();
        return *gen;
    }

    // The list holds only the rows still standing, so x is shifted by the number removed: after 3
    // removals, x = 6 is entry 3. An x already trimmed gives a negative index, which at() answers
    // with an exception.
    SceneObject* RowAt(int x) { return gen->currentTerrains.at(x - gen->removedTerrainCount).get(); }
    RoadModel& RoadAt(int x) { return *RowAt(x)->GetComponent<RoadModel>(); }
    int ThingsOn(SceneObject* row) {
        return row->Find("ObjectHolder")->childCount() + row->Find("EnemyHolder")->childCount();
    }
    // Rows made one after another, the character far enough behind not to hold them back.
    void SpawnRows(int count) { gen->SpawnTerrain(false, gen->currentPosition, count); }
    // A dangerous floor may win the score bonus; go on until a river comes. Its x.
    int SpawnUntilRiver() {
        // Makes at least one row, so the river returned is a new one. The tables must give rivers
        // some weight or the loop does not end; at score 250, river 1 and danger 0 roll as 1 : 25.
        do {
            SpawnRows(1);
        } while (RoadAt(LastX()).roadType != RoadType::River);
        return LastX();
    }
    int LastX() const { return static_cast<int>(gen->currentPosition.x) - 1; }
    void SetSafeItem(SafeFloorObjType type) {
        for (auto& entry : pattern->safeFloorSpawnDatas) entry.generateProb = entry.type == type ? 1 : 0;
    }
    void ExpectRowLookupHolds() {
        for (int i = 0; i < static_cast<int>(gen->currentTerrains.size()); ++i) {
            int x = gen->removedTerrainCount + i;
            ASSERT_TRUE(gen->currentTerrains[i]) << x;
            EXPECT_EQ(RowAt(x)->position(), glm::vec3(x, 0, 0)) << x;
        }
    }
};

// The dangerous entry of weight 0 gives the score bonus somewhere to land; without it a roll at a
// high score can fail.
const std::vector<GenerateProb> kSafeOnly = {{RoadType::SafeFloor, 1}, {RoadType::DangerFloor, 0}};

TEST_F(TerrainFixture, StartRowsAreSafeAndEmptyUpToSafeInitDistance) {
    struct Case {
        int maxCount, minDistance, rows;
    };
    // The smaller of the two limits decides the start: min(30, 20) = 20 rows, min(8, 20) = 8. Case
    // lists the count before the distance, while Make takes them the other way round.
    for (Case c : {Case{30, 20, 20}, Case{8, 20, 8}}) {
        SCOPED_TRACE(c.maxCount);
        pattern = MakeTestPattern();
        SetSafeItem(SafeFloorObjType::IdeaRidadazuv);
        Make(c.minDistance, c.maxCount, 4, kSafeOnly);
        ASSERT_EQ(static_cast<int>(gen->currentTerrains.size()), c.rows);
        EXPECT_EQ(gen->currentPosition, glm::vec3(c.rows, 0, 0));
        for (int x = 0; x < c.rows; ++x) {
            EXPECT_EQ(RowAt(x)->parent(), gen->terrainHolder.get());
            EXPECT_EQ(RowAt(x)->position(), glm::vec3(x, 0, 0));
            EXPECT_EQ(RoadAt(x).roadType, RoadType::SafeFloor);
            // Rows 0 to 4 are where the run starts: nothing on them.
            EXPECT_EQ(ThingsOn(RowAt(x)), x <= 4 ? 0 : 1) << x;
        }
        EXPECT_EQ(TerrainGenerator::Instance, gen);
        t->DestroyImmediate(gen->gameObject());
        EXPECT_EQ(TerrainGenerator::Instance, nullptr);
    }
}

TEST_F(TerrainFixture, ThemeComesFromTheSkinModelOfTheCharacter) {
    SceneObject* player = t->CreateObject("Player");
    t->CreateObject("Model", player)->AddComponent<PlayerModel>()->terrainPattern = pattern;
    gen = t->CreateObject("TerrainGenerator")->AddComponent<TerrainGenerator>();
    gen->player = player;
    // No tables are set here: the three start rows, 0 to 2, all fall within safeInitDistance, so
    // nothing is rolled. The theme is left unset too and must be found on the model below the
    // player.
    gen->minDistanceFromPlayer = 3;
    gen->maxTerrainCount = 3;
    gen->safeInitDistance = 2;
    t.Step();
    EXPECT_EQ(gen->terrainPattern, pattern);
    EXPECT_EQ(gen->safeFloors.size(), 2u);
    EXPECT_EQ(gen->dangerFloors.size(), 2u);
    ASSERT_EQ(gen->riverFloors.size(), 2u);
    EXPECT_EQ(gen->riverFloors[1]->name(), "River_b");
    EXPECT_EQ(gen->currentTerrains.size(), 3u);
}

TEST_F(TerrainFixture, ScoreBonusWeighsOnDangerFloorsOnly) {
    // Failed stands for the exception thrown when no entry takes the rolled number. In the last
    // case the sum is 10 + 25 = 35 but the only entry covers 10, so about 25 rolls in 35 throw.
    enum Outcome { Safe, Danger, River, Failed };
    struct Case {
        int score;
        std::vector<GenerateProb> table;
        std::set<Outcome> seen;
    };
    const std::vector<Case> cases = {
        {5, {{RoadType::SafeFloor, 10}, {RoadType::River, 0}, {RoadType::DangerFloor, 0}}, {Safe}},
        // 25 more units on the dangerous entry and on the sum: 10 : 25.
        {250, {{RoadType::SafeFloor, 10}, {RoadType::River, 0}, {RoadType::DangerFloor, 0}}, {Safe, Danger}},
        {250, {{RoadType::River, 0}, {RoadType::DangerFloor, 0}}, {Danger}},
        // No dangerous entry for the bonus to land on.
        {250, {{RoadType::SafeFloor, 10}}, {Safe, Failed}},
    };
    Make(3, 3, 2, kSafeOnly);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        PlayerStatus::currentScore = c.score;
        gen->terrainGenerateProbs = SameTables(c.table);
        std::set<Outcome> seen;
        for (int i = 0; i < 200; ++i) {
            try {
                // The list returned is the generator's own member, so its address tells the kind.
                // With 200 rolls a miss is all but impossible: the rarest expected outcome has a
                // chance of 10 in 35 each time.
                auto& list = gen->GetNextTerrainData();
                seen.insert(&list == &gen->safeFloors ? Safe : &list == &gen->dangerFloors ? Danger : River);
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "WTF?");
                seen.insert(Failed);
            }
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST_F(TerrainFixture, SameKindAmongTheLastThreeRowsChoosesTheTable) {
    using enum RoadType;
    struct Case {
        std::vector<RoadType> rows;
        RoadType entryKind;
        int same;  // 0: no such table
    };
    // The number counts rows of entryKind among the last three, whether or not they are
    // neighbours. In {SafeFloor, SafeFloor, River, SafeFloor} the oldest row is out of reach,
    // which leaves 2.
    const std::vector<Case> cases = {
        {{SafeFloor}, SafeFloor, 1},
        {{SafeFloor, River, SafeFloor}, SafeFloor, 2},
        {{River, SafeFloor, SafeFloor}, SafeFloor, 2},
        {{SafeFloor, SafeFloor, SafeFloor}, SafeFloor, 3},
        {{SafeFloor, SafeFloor, River, SafeFloor}, SafeFloor, 2},
        {{River, River, SafeFloor}, SafeFloor, 1},
        {{DangerFloor, DangerFloor, River}, DangerFloor, 2},
        {{SafeFloor, SafeFloor}, River, 0},
    };
    Make(3, 3, 2, kSafeOnly);
    TerrainGenerator::TerrainGenerateProb entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.same);
        gen->currentTerrains.clear();
        for (RoadType kind : c.rows)
            gen->currentTerrains.emplace_back(t->Instantiate(*MakeTestRow("row", kind)));
        // The newest row alone picks the entry. GetGenerateProbs then counts rows of the entry's
        // own kind, which need not be that of the newest row.
        EXPECT_EQ(gen->GetTerrainGenerateProb().latestRoadType, c.rows.back());
        entry.latestRoadType = c.entryKind;
        // Indexed by the same-kind count. The three tables are all empty and so equal in content;
        // only their addresses tell them apart.
        const std::vector<GenerateProb>* expected[] = {nullptr, &entry.probForFirst, &entry.probForTwice,
                                                       &entry.probForTriple};
        if (c.same == 0) {
            try {
                gen->GetGenerateProbs(entry);
                ADD_FAILURE() << "no table expected";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Unmatched generate prob pattern.The same count is:0");
            }
        } else {
            EXPECT_EQ(&gen->GetGenerateProbs(entry), expected[c.same]);
        }
    }
}

TEST_F(TerrainFixture, NeighbouringRiversFlowAgainstEachOther) {
    Make(300, 300, 2, {{RoadType::River, 1}, {RoadType::SafeFloor, 1}, {RoadType::DangerFloor, 0}});
    std::set<bool> afterOtherRows;
    for (int x = 1; x < 300; ++x) {
        auto* spawner = RowAt(x)->GetComponent<MovingObjectSpawner>();
        if (RoadAt(x).roadType != RoadType::River) continue;
        if (RoadAt(x - 1).roadType == RoadType::River) {
            EXPECT_NE(spawner->spawnFromRight,
                      RowAt(x - 1)->GetComponent<MovingObjectSpawner>()->spawnFromRight)
                << x;
        } else {
            afterOtherRows.insert(spawner->spawnFromRight);
        }
    }
    // After a row of another kind the side is free, so both sides must turn up over the 300 rows.
    EXPECT_EQ(afterOtherRows.size(), 2u);
}

TEST_F(TerrainFixture, RiverSetsItsLogKindAndTheKindsSpeedByScore) {
    struct Case {
        int score;
        float factor;
    };
    Make(3, 100, 2, kSafeOnly);
    gen->terrainGenerateProbs = SameTables({{RoadType::River, 1}, {RoadType::DangerFloor, 0}});
    // The factor is 1.1 at 50 points and stays at 1.2 from 100 to 250. It applies to the theme's
    // logSpeed, not to the speed already on the log, so it does not pile up: Log2 at score 50 gets
    // 1.1 * 1.5 = 1.65.
    for (Case c : {Case{0, 1.0f}, Case{50, 1.1f}, Case{100, 1.2f}, Case{250, 1.2f}}) {
        SCOPED_TRACE(c.score);
        PlayerStatus::currentScore = c.score;
        auto& log = RowAt(SpawnUntilRiver())->GetComponent<MovingObjectSpawner>()->movingObject;
        auto it = std::find_if(pattern->logDatas.begin(), pattern->logDatas.end(),
                               [&](const LogData& d) { return d.objModel == log; });
        ASSERT_NE(it, pattern->logDatas.end());
        EXPECT_FLOAT_EQ(log->GetComponent<MovingObject>()->speed, c.factor * it->logSpeed);
    }
}

TEST_F(TerrainFixture, NewLogSpeedReachesLaterLogsOnly) {
    pattern->logDatas.resize(1);  // every river floats Log1, base speed 2
    Make(3, 100, 2, kSafeOnly);
    gen->terrainGenerateProbs = SameTables({{RoadType::River, 1}, {RoadType::DangerFloor, 0}});
    SceneObject* holder = RowAt(SpawnUntilRiver())->Find("ObjectHolder");
    t.Step();
    ASSERT_EQ(holder->childCount(), 1);
    PlayerStatus::currentScore = 100;
    // The new river writes 1.2 * 2 = 2.4 to the log template that both rivers share. The first log
    // is already made and keeps 2.0, while the next one takes the new value. Waiting 2.1 seconds
    // outlasts the longest separation of 2.0, so that log has come.
    SpawnUntilRiver();
    t.StepSeconds(2.1);
    ASSERT_GE(holder->childCount(), 2);
    EXPECT_FLOAT_EQ(holder->GetChild(0)->GetComponent<MovingObject>()->speed, 2.0f);
    EXPECT_FLOAT_EQ(holder->GetChild(1)->GetComponent<MovingObject>()->speed, 2.4f);
}

TEST_F(TerrainFixture, MarkRowsCarryTheCharactersInTurnAndBlockTheCentre) {
    // Only cells 0 and 1 are free on these safe floors, so a pickup on a mark row must take 1.
    std::vector<int> blocked = {-11, 11};
    for (int cell = -10; cell <= 10; ++cell) {
        if (cell != 0 && cell != 1) blocked.push_back(cell);
    }
    pattern->floors = {MakeTestRow("Safe_narrow", RoadType::SafeFloor, 0, blocked)};
    SetSafeItem(SafeFloorObjType::IdeaRidadazuv);
    auto npcA = SceneObject::Create("NpcA");
    auto npcB = SceneObject::Create("NpcB");
    auto& g = *t->CreateObject("TerrainGenerator")->AddComponent<TerrainGenerator>();
    g.markDistance = 20;
    g.markNPCs = {npcA, npcB};
    gen = &g;
    g.terrainHolder = t->CreateObject("TerrainHolder");
    g.terrainPattern = pattern;
    g.minDistanceFromPlayer = g.maxTerrainCount = 70;
    g.safeInitDistance = 4;
    g.terrainGenerateProbs = SameTables(kSafeOnly);
    t.Step(2);

    // Marks come 20 rows apart, starting at 25, and the third goes back to the first character.
    std::map<int, std::shared_ptr<SceneObject>> expected = {{25, npcA}, {45, npcB}, {65, npcA}};
    for (int x = 0; x < 70; ++x) {
        auto* spawner = RowAt(x)->GetComponent<StaticObjectSpawner>();
        if (!expected.count(x)) {
            EXPECT_EQ(spawner, nullptr) << x;
            continue;
        }
        ASSERT_NE(spawner, nullptr) << x;
        EXPECT_EQ(spawner->obj, expected[x]);
        // The centre is added behind the authored cells, whose last entry was 10, so the pickup
        // finds only cell 1 left.
        EXPECT_EQ(RoadAt(x).obstacleIndex.back(), 0);
        SceneObject* npc = RowAt(x)->Find("EnemyHolder")->GetChild(0);
        EXPECT_EQ(npc->name(), expected[x]->name());
        EXPECT_EQ(npc->localPosition, glm::vec3(0, 0.5f, 0));
        EXPECT_EQ(RowAt(x)->Find("ObjectHolder")->GetChild(0)->localPosition, glm::vec3(0, 0.65f, 1));
    }
}

TEST_F(TerrainFixture, StationaryTankTakesTwoRowsOfOneTemplate) {
    auto tank = SceneObject::Create("Tank");
    tank->AddComponent<VozadeDuriRaz>();
    // A hull wider than a cell, standing on the seam of its two rows.
    auto* hull = tank->AddComponent<BoxCollider>();
    // The hull's underside is 0.7 + 0.5 = 1.2 below the tank's origin, so the tank must stand at y
    // = 1.2 to touch the ground, as checked below.
    hull->size = glm::vec3(1.6f, 1.0f, 1.6f);
    hull->center = glm::vec3(0.0f, -0.7f, 0.0f);
    pattern->dangerFloorSpawnDatas = {{tank, 1, RoadType::DangerFloor, 1, false}};
    Make(10, 10, 2, kSafeOnly);
    gen->terrainGenerateProbs = SameTables({{RoadType::DangerFloor, 1}});
    // The cursor is 5 ahead of the character, under the 10 wanted, so the call goes through. One
    // row is asked for but the tank takes two, 10 and 11. A single trim follows, which leaves 12 -
    // 1 = 11 rows, one above the limit.
    gen->SpawnTerrain(false, glm::vec3(5, 0, 0), 1);

    EXPECT_EQ(gen->currentTerrains.size(), 11u);
    EXPECT_EQ(gen->removedTerrainCount, 1);
    EXPECT_EQ(gen->currentPosition.x, 12.0f);
    ExpectRowLookupHolds();
    EXPECT_EQ(RowAt(10)->name(), "Danger_1");
    EXPECT_EQ(RowAt(11)->name(), "Danger_1");
    EXPECT_EQ(RowAt(11)->GetComponent<StaticObjectSpawner>()->obj, nullptr);

    t.Step();
    auto* spawner = RowAt(10)->GetComponent<StaticObjectSpawner>();
    // Local to row 10, so x = 0.5 is the seam with row 11.
    glm::vec3 at = spawner->spawnPos;
    EXPECT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 1.2f);
    EXPECT_EQ(at.z, std::round(at.z));
    EXPECT_LE(std::abs(at.z), 10.0f);
    SceneObject* placed = RowAt(10)->Find("EnemyHolder")->GetChild(0);
    EXPECT_EQ(placed->localPosition, at);
    EXPECT_NEAR(std::abs(placed->forward().z), 1.0f, 1e-5f);
    EXPECT_EQ(RowAt(11)->Find("EnemyHolder")->childCount(), 0);
    // Until it drives off it is in the way like a rock: on both rows, every cell its hull reaches.
    for (int x : {10, 11}) {
        const auto& obstacles = RoadAt(x).obstacleIndex;
        for (int cell = -10; cell <= 10; ++cell) {
            // The hull reaches 0.8 to each side, past the 0.5 where the next cell begins, so three
            // cells are blocked: at z = 4 it spans 3.2 to 4.8 and takes cells 3, 4 and 5.
            bool under = std::abs(static_cast<float>(cell) - at.z) <= 1.0f;
            bool listed = std::find(obstacles.begin(), obstacles.end(), cell) != obstacles.end();
            bool authored = cell == -5 || cell == 3;
            EXPECT_EQ(listed, under || authored) << x << " " << cell;
        }
    }
}

TEST_F(TerrainFixture, ForwardHopsMakeRowsAheadAndTrimBehind) {
    struct Hop {
        float playerX;
        int rows;
        int made;
        int removed;  // in all, afterwards
    };
    Make(5, 8, 2, {{RoadType::SafeFloor, 1}, {RoadType::River, 1}, {RoadType::DangerFloor, 1}});
    ASSERT_EQ(gen->currentTerrains.size(), 5u);
    // The cursor (5) is already 5 ahead of x = 0, then each hop covers three rows.
    for (Hop hop : {Hop{0, 3, 0, 0}, Hop{3, 3, 3, 0}, Hop{6, 3, 3, 3}, Hop{6, 3, 0, 3}, Hop{9, 3, 3, 6}}) {
        SCOPED_TRACE(hop.playerX);
        float before = gen->currentPosition.x;
        // At x = 3 the cursor is only 2 ahead, so three rows bring it to 8 and fill the list. At x
        // = 6 three more make 11 in all and 3 are removed; asked again, the cursor is 5 ahead and
        // nothing changes. The character's height and z must not shift the rows.
        gen->SpawnTerrain(false, glm::vec3(hop.playerX, 0.5f, 2), hop.rows);
        EXPECT_EQ(gen->currentPosition.x - before, static_cast<float>(hop.made));
        EXPECT_EQ(gen->removedTerrainCount, hop.removed);
        EXPECT_EQ(static_cast<int>(gen->currentTerrains.size()),
                  std::min(8, static_cast<int>(gen->currentPosition.x)));
        ExpectRowLookupHolds();
    }
    // Once a frame has run, trimmed rows must be gone from the holder as well as from the list.
    t.Step();
    EXPECT_EQ(gen->terrainHolder->childCount(), 8);
}

}  // namespace
}  // namespace grue
