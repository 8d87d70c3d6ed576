/*
 * Checks the game's own terrain settings and themes against what the strip expects of them, then
 * lays them in an engine to see that they hold in motion. The settings and theme tests read
 * templates as plain data, with one helper judging each row by its kind. The later tests put
 * templates into a fresh engine, step it, and measure rows, the resting character and river
 * flecks. The last test ties the themes to the skins that carry them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/skins/SkinCatalogue.h"
#include "content/terrain/TerrainSettings.h"
#include "content/terrain/TerrainThemes.h"
#include "creatures/Seventeen.h"
#include "creatures/VozadeDuriRaz.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "player/KillPlayerOnTouch.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"
#include "world/StaticObjectSpawner.h"
#include "world/TerrainGenerator.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

using RoadType = RoadModel::RoadType;

bool Has(const std::vector<int>& cells, int cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// What the strip takes for granted of its settings: a table for every last kind, a dangerous
// entry in every table for the score bonus, enough safe rows before the first roll, and a first
// mark row that takes the first character.
TEST(TerrainContent, GeneratorSettingsHoldWhatTheStripTakesForGranted) {
    testing::TestEngine t;
    auto root = MakeTerrainGenerator();
    auto& gen = *root->GetComponent<TerrainGenerator>();
    // A multiset keeps repeats, so a second table for one kind fails the comparison below just as
    // a missing one does; a plain set would hide it.
    std::multiset<RoadType> keys;
    for (const auto& entry : gen.terrainGenerateProbs) {
        keys.insert(entry.latestRoadType);
        for (const auto* table : {&entry.probForFirst, &entry.probForTwice, &entry.probForTriple}) {
            // False on an empty range, so an empty table fails here too. A dangerous entry of
            // weight 0 is enough, since the bonus only needs somewhere to land.
            EXPECT_TRUE(std::any_of(table->begin(), table->end(), [](const auto& p) {
                return p.generateRoadType == RoadType::DangerFloor;
            }));
            for (const auto& p : *table) EXPECT_GE(p.prob, 0);
        }
    }
    EXPECT_EQ(keys, (std::multiset<RoadType>{RoadType::SafeFloor, RoadType::DangerFloor, RoadType::River}));
    EXPECT_GE(gen.safeInitDistance, 2);
    EXPECT_GT(gen.markDistance, 5);
    EXPECT_FALSE(gen.markNPCs.empty());
    // The window holds the rows ahead of the character and some behind it.
    EXPECT_GT(gen.maxTerrainCount, gen.minDistanceFromPlayer);
    EXPECT_EQ(gen.terrainHolder.get(), root->Find("TerrainHolder"));
}

// Returns void because a failed ASSERT_ leaves the function with a plain return. Checks common to
// all rows come first, then those of rivers or dry rows, then the safe-floor part, which ends
// early; what follows applies to rivers and dangerous floors alike.
void ExpectRowTemplate(const SceneObject& row) {
    SCOPED_TRACE(row.name());
    const auto* road = row.GetComponent<RoadModel>();
    ASSERT_NE(road, nullptr);
    EXPECT_NE(row.Find("ObjectHolder"), nullptr);
    EXPECT_NE(row.Find("EnemyHolder"), nullptr);
    // No hop leaves the strip sideways.
    EXPECT_TRUE(Has(road->obstacleIndex, -11) && Has(road->obstacleIndex, 11));
    const int water = LayerMask::NameToLayer("Water");
    if (road->roadType == RoadType::River) {
        const SceneObject* pond = row.Find("Water");
        ASSERT_NE(pond, nullptr);
        EXPECT_EQ(pond->tag, "Water");
        EXPECT_EQ(pond->layer, water);
        ASSERT_NE(pond->GetComponent<KillPlayerOnTouch>(), nullptr);
        EXPECT_EQ(pond->GetComponent<KillPlayerOnTouch>()->causeOfDeath, CauseOfDeath::Drowned);
        int walls = 0;
        // The side walls are told from the row's other children by tag and layer together: tagged
        // Obstacle but on the Water layer. They stand at z = -11 or 11, the cells that every row
        // must list as blocked.
        for (const auto& child : row.children()) {
            if (child->tag != "Obstacle" || child->layer != water) continue;
            EXPECT_EQ(std::abs(child->localPosition.z), 11.0f);
            ++walls;
        }
        EXPECT_EQ(walls, 2);
    } else {
        const SceneObject* floor = row.Find("Floor");
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->tag, "Road");  // the character's ground
    }
    if (road->roadType == RoadType::SafeFloor) {
        // Counts free cells among the 21 from -10 to 10, as the edge cells are blocked in any
        // case. A list of {-11, 7, 11} leaves 20 free.
        int free = 0;
        for (int cell = -10; cell <= 10; ++cell) free += Has(road->obstacleIndex, cell) ? 0 : 1;
        EXPECT_FALSE(Has(road->obstacleIndex, 0));  // runs start on the centre cell
        EXPECT_GE(free, 2);                         // a mark row still has room for a pickup
        EXPECT_TRUE(std::any_of(road->obstacleIndex.begin(), road->obstacleIndex.end(),
                                [](int c) { return c != 0 && c >= -10 && c <= 10; }));
        return;
    }
    const auto* spawner = row.GetComponent<MovingObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The bound below puts the spawn point at z = -14 or further out: -14 + 2.0 + 1.5 is just
    // -10.5, the outer edge of cell -10.
    ASSERT_TRUE(spawner->spawnPos);
    // Far enough out that the longest vehicle appears off the strip's cells (|z| <= 10).
    EXPECT_LE(spawner->spawnPos->position().z + 2.0f + 1.5f, -10.5f);
    EXPECT_EQ(spawner->objectHolder.get(), row.Find("ObjectHolder"));
    EXPECT_LE(spawner->minSeparationTime, spawner->maxSeparationTime);
    EXPECT_GT(spawner->minSeparationTime, 0.0f);
    if (road->roadType == RoadType::DangerFloor) {
        EXPECT_NE(row.GetComponent<StaticObjectSpawner>(), nullptr);
    }
}

TEST(TerrainContent, EveryThemeHoldsWhatTheStripTakesForGranted) {
    testing::TestEngine t;
    auto themes = AllTerrainPatterns();
    ASSERT_GE(themes.size(), 3u);
    for (const auto& theme : themes) {
        std::set<RoadType> kinds;
        std::set<int> dangerLevels;
        for (const auto& floor : theme->floors) {
            ExpectRowTemplate(*floor);
            const auto& road = *floor->GetComponent<RoadModel>();
            kinds.insert(road.roadType);
            if (road.roadType == RoadType::DangerFloor) dangerLevels.insert(road.level);
        }
        // The generator keeps a list of floors for each kind, so a theme that lacks one of the
        // three would leave a list empty.
        EXPECT_EQ(kinds.size(), 3u);

        std::set<int> logNums;
        for (const auto& log : theme->logDatas) {
            logNums.insert(log.logNum);
            ASSERT_NE(log.objModel, nullptr);
            const auto* mover = log.objModel->GetComponent<MovingObject>();
            ASSERT_NE(mover, nullptr);
            EXPECT_TRUE(mover->isLog);
            EXPECT_EQ(log.objModel->tag, "Log");
            EXPECT_GT(log.logSpeed, 0.0f);
        }
        EXPECT_TRUE(logNums.count(1) && logNums.count(2));

        bool tank = false;
        for (const auto& enemy : theme->dangerFloorSpawnDatas) {
            ASSERT_NE(enemy.objModel, nullptr);
            // An enemy names the level of dangerous floor it appears on, so a level that no floor
            // of this theme has would leave it without a row. With floors of levels 0 and 1, an
            // enemy of level 2 fails.
            EXPECT_TRUE(dangerLevels.count(enemy.generateRoadLevel)) << enemy.objModel->name();
            if (enemy.isMoving) {
                EXPECT_NE(enemy.objModel->GetComponent<MovingObject>(), nullptr);
                auto* kill = enemy.objModel->GetComponent<KillPlayerOnTouch>();
                ASSERT_NE(kill, nullptr);
                // Vehicles flatten; the creatures that walk the rows kill in their own way.
                bool creature =
                    enemy.objModel->GetComponent<ThreatZone>() || enemy.objModel->GetComponent<Seventeen>();
                if (!creature) {
                    EXPECT_EQ(kill->causeOfDeath, CauseOfDeath::Flattened) << enemy.objModel->name();
                }
                // Asked of creatures as well, since they skip the check above: a cause of Alive
                // would be no death at all.
                EXPECT_NE(kill->causeOfDeath, CauseOfDeath::Alive) << enemy.objModel->name();
            }
            tank = tank || enemy.objModel->GetComponent<VozadeDuriRaz>();
        }
        EXPECT_TRUE(tank);

        std::set<SafeFloorObjType> carried;
        for (const auto& item : theme->safeFloorSpawnDatas) {
            carried.insert(item.type);
            // Compares two truths, so it fails both ways: on an item without a model, and on a
            // Nothing entry that has one.
            EXPECT_EQ(item.objModel == nullptr, item.type == SafeFloorObjType::Nothing);
        }
        EXPECT_TRUE(carried.count(SafeFloorObjType::IdeaRidadazuv) &&
                    carried.count(SafeFloorObjType::Monster) && carried.count(SafeFloorObjType::MagicCircle));
    }
}

// Each theme lays a long strip at low, high and very high scores, with every boost switched on.
TEST(TerrainContent, EveryThemeLaysALongStrip) {
    for (const auto& theme : AllTerrainPatterns()) {
        for (int score : {0, 250, 5000}) {
            testing::TestEngine t;
            LogCapture capture;
            PlayerStatus::bonusMode = true;
            PlayerStatus::manyMagicCircle = true;
            SceneObject* root = t->Adopt(MakeTerrainGenerator());
            auto& gen = *root->GetComponent<TerrainGenerator>();
            // The theme goes in before the first step because the generator's set-up, which lays
            // the 20 start rows, runs in that frame. The score is set only afterwards, so it bears
            // on the 300 hops and not on the start rows.
            gen.terrainPattern = theme;
            t.Step();
            ASSERT_EQ(gen.currentTerrains.size(), 20u);
            PlayerStatus::currentScore = score;
            // Giving the cursor itself as the character's position makes the distance ahead 0, so
            // the limit on rows ahead does not hold a call back. Each call lays one row, or two
            // for a tank.
            for (int hop = 0; hop < 300; ++hop) gen.SpawnTerrain(false, gen.currentPosition, 1);
            t.StepSeconds(3);
            // Each tank keeps one row more (its two rows get one trim).
            EXPECT_GE(gen.currentTerrains.size(), 40u);
            // Index and x must stay in step through all the trimming: with 280 rows removed, entry
            // 0 lies at x = 280 and entry 5 at x = 285.
            for (std::size_t i = 0; i < gen.currentTerrains.size(); ++i) {
                ASSERT_TRUE(gen.currentTerrains[i]);
                EXPECT_EQ(gen.currentTerrains[i]->position().x,
                          static_cast<float>(gen.removedTerrainCount + i));
            }
            // Any captured log text fails the case. front() is evaluated only on failure, when the
            // list holds at least one text.
            EXPECT_TRUE(capture.texts().empty()) << capture.texts().front();
        }
    }
}

// The character (a unit box) comes to rest at height 0.5 on a floor of every kind of ground.
TEST(TerrainContent, CharacterStandsHalfAUnitAboveFloors) {
    auto theme = AllTerrainPatterns().front();
    for (const auto& floor : theme->floors) {
        if (floor->GetComponent<RoadModel>()->roadType == RoadType::River) continue;
        SCOPED_TRACE(floor->name());
        testing::TestEngine t;
        auto physics = PhysicsWorld::Attach(t.engine());
        t->Instantiate(*floor, glm::vec3(3, 0, 0), glm::quat(1, 0, 0, 0));
        SceneObject* body = t->CreateObject("Character");
        // The box starts with its centre at 1.5 and its underside at 1.0, then drops. Coming to
        // rest at 0.5 means that the floor's top is at y = 0.
        body->localPosition = glm::vec3(3, 1.5f, 0);
        body->AddComponent<BoxCollider>();
        body->AddComponent<Rigidbody>();
        t.StepSeconds(2);
        EXPECT_NEAR(body->position().y, 0.5f, 0.02f);
    }
}

// A river's surface moves with its current, so it reads as water where no log is near.
TEST(TerrainContent, RiverFlecksDriftTheWayTheRowsLogsFloat) {
    for (const auto& theme : AllTerrainPatterns()) {
        for (bool fromRight : {true, false}) {
            testing::TestEngine t;
            auto river = std::find_if(theme->floors.begin(), theme->floors.end(), [](const auto& floor) {
                return floor->template GetComponent<RoadModel>()->roadType == RoadType::River;
            });
            ASSERT_NE(river, theme->floors.end());
            SCOPED_TRACE((*river)->name() + (fromRight ? " from the right" : " from the left"));
            SceneObject* row = t->Instantiate(**river, glm::vec3(3, 0, 0), glm::quat(1, 0, 0, 0));
            // As the generator does, before the row's first frame.
            row->GetComponent<MovingObjectSpawner>()->spawnFromRight = fromRight;
            // Flecks sit two levels below the row, inside its look objects. Only those that start
            // less than 10 from the centre are followed, and at least one must be found, or the
            // loop below would pass without checking anything.
            std::vector<SceneObject*> flecks;
            for (const auto& look : row->children())
                for (const auto& child : look->children())
                    if (child->name() == "Fleck" && std::abs(child->localPosition.z) < 10.0f)
                        flecks.push_back(child.get());
            ASSERT_FALSE(flecks.empty());
            std::vector<float> before;
            for (SceneObject* fleck : flecks) before.push_back(fleck->position().z);
            t.StepSeconds(1);
            for (std::size_t i = 0; i < flecks.size(); ++i) {
                // Measured in world z, so it counts whether the fleck or the object that holds it
                // moves. The sign is turned for the left case: a drift of -0.3 there counts as
                // 0.3, and both cases share one bound.
                float moved = flecks[i]->position().z - before[i];
                EXPECT_GT(fromRight ? moved : -moved, 0.1f) << "logs from the right float toward +z";
            }
        }
    }
}

// Each folder is judged by itself. The set holds pattern addresses, so skins that share a theme
// object count once: with four themes, a folder passes only if its skins use four different
// patterns, and one with fewer skins than themes fails.
TEST(TerrainContent, SkinsTakeTheThemesInTurn) {
    testing::TestEngine t;
    RegisterSkinTemplates();
    for (const char* folder : {PlayerSkinTemplates::kNormalFolder, PlayerSkinTemplates::kSeasonFolder,
                               PlayerSkinTemplates::kSpecialFolder}) {
        SCOPED_TRACE(folder);
        std::set<TerrainPattern*> themes;
        for (const auto& skin : Resources::LoadAll(folder)) {
            auto* pattern = skin->GetComponent<PlayerModel>()->terrainPattern.get();
            ASSERT_NE(pattern, nullptr) << skin->name();
            themes.insert(pattern);
        }
        EXPECT_EQ(themes.size(), AllTerrainPatterns().size());
    }
}

}  // namespace
}  // namespace grue
