#include "content/terrain/RowTemplates.h"

#include "content/terrain/StripBodies.h"
#include "platform/core/SceneObject.h"
#include "player/KillPlayerOnTouch.h"
#include "world/MovingObjectSpawner.h"
#include "world/RoadModel.h"
#include "world/StaticObjectSpawner.h"
#include "world/StripGeometry.h"

namespace grue {
namespace {

using RoadType = RoadModel::RoadType;

constexpr int kEdgeCell = strip::kWallCell;
// The floor: a slab under all the cells, its top at height 0.
constexpr glm::vec3 kFloorSize{strip::kCellSize, 1.0f, strip::kCellCount* strip::kCellSize};
constexpr glm::vec3 kFloorCenter{0.0f, -0.5f, 0.0f};
// Obstacles fill their cell from the floor up.
constexpr glm::vec3 kObstacleSize{1.0f, 1.0f, 1.0f};
constexpr float kObstacleCenterY = 0.5f;
// A river's water lies 0.4 below the floors' tops; a log (0.4 high) floats level with them.
constexpr glm::vec3 kWaterCenter{0.0f, -0.9f, 0.0f};
// Side walls stand taller than the character so that a rider on a log always meets them.
constexpr glm::vec3 kSideWallSize{1.0f, 2.0f, 1.0f};
// Spawn points lie eight cells beyond the right-hand edge cell: a vehicle comes up to two cells
// nearer than its point, so even a long, fast one appears off the strip more than a second's
// drive from the edge cells, where the view shows it coming. A vehicle (1 high) is created 0.1
// above its point, standing on the floor; a log 0.1 above its point, with its top at 0.
constexpr float kSpawnZ = -18.0f;
constexpr float kRoadSpawnY = 0.4f;
constexpr float kRiverSpawnY = -0.3f;

SceneObject* AddChild(SceneObject& parent, std::string name, const glm::vec3& at = glm::vec3(0.0f)) {
    auto child = SceneObject::Create(std::move(name));
    child->localPosition = at;
    child->SetParent(&parent);
    return child.get();
}

std::shared_ptr<SceneObject> MakeRow(std::string name, RoadType type, int level, std::vector<int> obstacles) {
    auto row = SceneObject::Create(std::move(name));
    auto* road = row->AddComponent<RoadModel>();
    road->roadType = type;
    road->level = level;
    obstacles.push_back(-kEdgeCell);
    obstacles.push_back(kEdgeCell);
    road->obstacleIndex = std::move(obstacles);
    AddChild(*row, "ObjectHolder");
    AddChild(*row, "EnemyHolder");
    return row;
}

void AddFloor(SceneObject& row) {
    SceneObject* floor = AddChild(row, "Floor");
    floor->tag = "Road";
    AddSolidBox(*floor, kFloorSize, kFloorCenter);
}

void AddObstacles(SceneObject& row) {
    for (int cell : row.GetComponent<RoadModel>()->obstacleIndex) {
        SceneObject* obstacle = AddChild(row, "Obstacle", {0.0f, kObstacleCenterY, static_cast<float>(cell)});
        obstacle->tag = "Obstacle";
        AddSolidBox(*obstacle, kObstacleSize);
    }
}

MovingObjectSpawner& AddMovingSpawner(SceneObject& row, float spawnY, SpawnGap gap) {
    auto* spawner = row.AddComponent<MovingObjectSpawner>();
    spawner->spawnPos = AddChild(row, "SpawnPos", {0.0f, spawnY, kSpawnZ});
    spawner->objectHolder = row.Find("ObjectHolder");
    spawner->minSeparationTime = gap.min;
    spawner->maxSeparationTime = gap.max;
    return *spawner;
}

}  // namespace

std::shared_ptr<SceneObject> MakeSafeFloor(std::string name, const std::vector<int>& obstacleCells) {
    auto row = MakeRow(std::move(name), RoadType::SafeFloor, 0, obstacleCells);
    AddFloor(*row);
    AddObstacles(*row);
    return row;
}

std::shared_ptr<SceneObject> MakeDangerFloor(std::string name, int level, SpawnGap gap) {
    auto row = MakeRow(std::move(name), RoadType::DangerFloor, level, {});
    AddFloor(*row);
    AddObstacles(*row);
    // Travelling enemies and the tank (which reads the spawn point while it drives) both need it.
    AddMovingSpawner(*row, kRoadSpawnY, gap);
    row->AddComponent<StaticObjectSpawner>();
    return row;
}

std::shared_ptr<SceneObject> MakeRiver(std::string name, SpawnGap gap) {
    auto row = MakeRow(std::move(name), RoadType::River, 0, {});
    SceneObject* water = AddChild(*row, "Water");
    water->tag = "Water";
    PutOnWaterLayer(*water);
    AddSolidBox(*water, kFloorSize, kWaterCenter);
    water->AddComponent<KillPlayerOnTouch>()->causeOfDeath = CauseOfDeath::Drowned;
    for (int side : {-kEdgeCell, kEdgeCell}) {
        SceneObject* wall = AddChild(*row, "SideWall", {0.0f, kObstacleCenterY, static_cast<float>(side)});
        wall->tag = "Obstacle";
        PutOnWaterLayer(*wall);
        AddSolidBox(*wall, kSideWallSize);
    }
    AddMovingSpawner(*row, kRiverSpawnY, gap);
    return row;
}

}  // namespace grue
