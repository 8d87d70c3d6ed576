#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"
#include "world/RoadModel.h"
#include "world/StaticObjectSpawner.h"
#include "world/TerrainGenerator.h"
#include "world/TerrainPattern.h"

namespace grue::testing {

using RoadType = RoadModel::RoadType;
using GenerateProb = TerrainGenerator::GenerateProb;

inline std::shared_ptr<SceneObject> MakeChild(SceneObject& parent, std::string name,
                                              glm::vec3 at = glm::vec3(0)) {
    auto child = SceneObject::Create(std::move(name));
    child->localPosition = at;
    child->SetParent(&parent);
    return child;
}

// A row template as the strip needs it: road model, holders, and the spawners of its kind, with
// the spawn point at z = -12. No looks, no colliders.
inline std::shared_ptr<SceneObject> MakeTestRow(std::string name, RoadType type, int level = 0,
                                                std::vector<int> obstacles = {-11, -5, 3, 11}) {
    auto row = SceneObject::Create(std::move(name));
    auto* road = row->AddComponent<RoadModel>();
    road->roadType = type;
    road->level = level;
    road->obstacleIndex = std::move(obstacles);
    auto holder = MakeChild(*row, "ObjectHolder");
    MakeChild(*row, "EnemyHolder");
    if (type != RoadType::SafeFloor) {
        auto* spawner = row->AddComponent<MovingObjectSpawner>();
        spawner->spawnPos = MakeChild(*row, "SpawnPos", glm::vec3(0, 0.4f, -12));
        spawner->objectHolder = holder;
        spawner->minSeparationTime = 1.0f;
        spawner->maxSeparationTime = 2.0f;
    }
    if (type == RoadType::DangerFloor) row->AddComponent<StaticObjectSpawner>();
    return row;
}

inline std::shared_ptr<SceneObject> MakeMover(std::string name, float speed, bool isLog) {
    auto mover = SceneObject::Create(std::move(name));
    auto* m = mover->AddComponent<MovingObject>();
    m->speed = speed;
    m->isLog = isLog;
    return mover;
}

// The same weights after every kind and every run length.
inline std::vector<TerrainGenerator::TerrainGenerateProb> SameTables(std::vector<GenerateProb> probs) {
    std::vector<TerrainGenerator::TerrainGenerateProb> tables;
    for (RoadType kind : {RoadType::SafeFloor, RoadType::DangerFloor, RoadType::River}) {
        tables.push_back({kind, probs, probs, probs});
    }
    return tables;
}

// A small theme: two safe floors, dangerous floors of levels 0 and 1, two rivers, three log
// kinds, a car, and safe-floor entries that a test weighs as it needs (all Nothing at first).
inline std::shared_ptr<TerrainPattern> MakeTestPattern() {
    auto p = std::make_shared<TerrainPattern>();
    p->floors = {MakeTestRow("Safe_a", RoadType::SafeFloor),
                 MakeTestRow("Danger_0", RoadType::DangerFloor, 0),
                 MakeTestRow("River_a", RoadType::River, 0, {-11, 11}),
                 MakeTestRow("Danger_1", RoadType::DangerFloor, 1),
                 MakeTestRow("Safe_b", RoadType::SafeFloor, 0, {-11, 7, 11}),
                 MakeTestRow("River_b", RoadType::River, 0, {-11, 11})};
    p->logDatas = {{MakeMover("Log1", 2.0f, true), 10, 2.0f, 1},
                   {MakeMover("Log2", 1.5f, true), 10, 1.5f, 2},
                   {MakeMover("Log3", 1.0f, true), 10, 1.0f, 3}};
    p->dangerFloorSpawnDatas = {{MakeMover("Car", 3.0f, false), 1, RoadType::DangerFloor, 0, true}};
    p->safeFloorSpawnDatas = {{SafeFloorObjType::Nothing, nullptr, 1},
                              {SafeFloorObjType::IdeaRidadazuv, SceneObject::Create("Idea"), 0},
                              {SafeFloorObjType::Monster, SceneObject::Create("Monster"), 0},
                              {SafeFloorObjType::MagicCircle, SceneObject::Create("Circle"), 0}};
    return p;
}

}  // namespace grue::testing
