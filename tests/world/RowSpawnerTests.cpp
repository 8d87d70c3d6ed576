/*
 * Runs rows with spawners in a stepped engine and checks what they send across or place. MakeRow
 * instantiates a test row and sets its spawner before any frame runs, so the first Step already
 * sees the chosen object and side. Moving objects appear under ObjectHolder and stationary ones
 * under EnemyHolder, where the tests look for them.
 */
#include <gtest/gtest.h>

#include "creatures/Seventeen.h"
#include "support/TestEngine.h"
#include "world/StripTestKit.h"

namespace grue {
namespace {

using testing::MakeMover;
using testing::MakeTestRow;
using testing::RoadType;

struct RowSpawnerFixture : ::testing::Test {
    testing::TestEngine t;

    // A dangerous row at x = 4 (spawn point at z = -12) sending `what` across.
    SceneObject* MakeRow(std::shared_ptr<SceneObject> what, bool fromRight) {
        SceneObject* row = t->Instantiate(*MakeTestRow("Road", RoadType::DangerFloor), glm::vec3(4, 0, 0),
                                          glm::quat(1, 0, 0, 0));
        auto* spawner = row->GetComponent<MovingObjectSpawner>();
        // The pointer is taken by value and moved on, so a caller that passes a copy can still
        // inspect its template afterwards.
        spawner->movingObject = std::move(what);
        spawner->spawnFromRight = fromRight;
        return row;
    }
};

TEST_F(RowSpawnerFixture, ObjectsStartBeyondTheirEndAndGoOnceTheyPassTheOther) {
    for (bool fromRight : {true, false}) {
        SCOPED_TRACE(fromRight);
        SceneObject* row = MakeRow(MakeMover("Car", 6.0f, false), fromRight);
        t.Step();  // the first car comes at once
        SceneObject* holder = row->Find("ObjectHolder");
        ASSERT_EQ(holder->childCount(), 1);
        // The Ref turns false once the car is destroyed, which ends the loop below and lets the
        // test notice the removal.
        Ref<SceneObject> car = holder->GetChild(0);
        glm::vec3 start = car->position();
        // Sign of the starting end: from the right the car starts at z between -12 and -10 and
        // faces +z; from the left both are mirrored.
        float side = fromRight ? -1.0f : 1.0f;
        EXPECT_EQ(start.x, 4.0f);
        EXPECT_FLOAT_EQ(start.y, 0.5f);
        EXPECT_GE(start.z * side, 10.0f - 1e-4f);
        EXPECT_LE(start.z * side, 12.0f + 1e-4f);
        EXPECT_NEAR(car->forward().z, -side, 1e-5f);

        float lastZ = start.z;
        // At speed 6 and 60 frames a second the longest crossing, 24 units, takes about 240
        // frames, so 600 leaves ample room.
        for (int frame = 0; frame < 600 && car; ++frame) {
            EXPECT_LE(std::abs(car->position().z), 12.0f);
            lastZ = car->position().z;
            t.Step();
        }
        EXPECT_FALSE(car);
        // It went on the frame it passed 12 on the far side.
        EXPECT_GT(-lastZ * side + 6.0f / 60.0f, 12.0f - 1e-4f);
        // Clears the row and its cars before the other direction is tried.
        t->DestroyImmediate(row);
    }
}

TEST_F(RowSpawnerFixture, RowWithoutAMovingObjectSendsNothing) {
    SceneObject* row = MakeRow(nullptr, true);
    t.StepSeconds(5);
    EXPECT_EQ(row->Find("ObjectHolder")->childCount(), 0);
}

TEST_F(RowSpawnerFixture, SeventeensWalkAtTheirOwnHeightEachAtItsOwnPace) {
    auto walker = MakeMover("Seventeen", 2.0f, false);
    walker->AddComponent<Seventeen>();
    walker->localPosition.y = 0.8f;
    SceneObject* row = MakeRow(walker, true);
    t.StepSeconds(12);
    SceneObject* holder = row->Find("ObjectHolder");
    // Several walkers must be present at once, since a single one could never show two different
    // speeds.
    ASSERT_GE(holder->childCount(), 4);
    std::set<float> speeds;
    for (const auto& spawned : holder->children()) {
        float speed = spawned->GetComponent<MovingObject>()->speed;
        EXPECT_GE(speed, 1.0f);
        EXPECT_LE(speed, 3.0f);
        EXPECT_FLOAT_EQ(spawned->position().y, 0.8f);
        speeds.insert(speed);
    }
    EXPECT_GT(speeds.size(), 1u);
    // The varied speeds belong to the copies; the template must keep its own.
    EXPECT_EQ(walker->GetComponent<MovingObject>()->speed, 2.0f);
}

TEST_F(RowSpawnerFixture, StationaryObjectStandsWhereItWasToldUnderEnemyHolder) {
    auto guard = SceneObject::Create("Guard");
    guard->localRotation = QuaternionFromEuler({0, 90, 0});
    // No moving object is given, so only the stationary spawner has something to place.
    SceneObject* row = MakeRow(nullptr, true);
    auto* spawner = row->GetComponent<StaticObjectSpawner>();
    spawner->obj = guard;
    spawner->spawnPos = glm::vec3(0, 1, 3);
    t.Step();
    SceneObject* placed = row->Find("EnemyHolder")->GetChild(0);
    // The row stands at x = 4, so this local position shows that spawnPos is measured within the
    // holder, not in the world.
    EXPECT_EQ(placed->localPosition, glm::vec3(0, 1, 3));
    // A turn of 90 degrees about y swings forward from +z to +x.
    EXPECT_NEAR(placed->forward().x, 1.0f, 1e-5f);  // the template's own facing
}

}  // namespace
}  // namespace grue
