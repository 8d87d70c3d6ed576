#pragma once

#include <memory>
#include <vector>

#include "world/RoadModel.h"
#include "world/SafeFloorObjType.h"

namespace grue {

class SceneObject;
class AudioClip;

// A log kind of a river.
struct LogData {
    std::shared_ptr<SceneObject> objModel;  // the log template; carries a MovingObject
    int generateProb = 0;
    float logSpeed = 0.0f;  // base speed, units per second
    int logNum = 0;         // size class; kinds 1 and 2 grow likelier with the score
};

// An enemy kind of a dangerous floor.
struct SpawnObjectData {
    std::shared_ptr<SceneObject> objModel;
    int generateProb = 0;
    RoadModel::RoadType generateRoadType = RoadModel::RoadType::DangerFloor;
    int generateRoadLevel = 0;  // the level of the dangerous-floor template that hosts it
    bool isMoving = false;      // travels along the row (spawned repeatedly) or stands once per row
};

// Something a safe floor may carry.
struct SafeFloorObjectData {
    SafeFloorObjType type = SafeFloorObjType::Nothing;
    std::shared_ptr<SceneObject> objModel;  // none for Nothing
    int generateProb = 0;
};

// The look and contents of the strip for one theme; each skin's model names one.
struct TerrainPattern {
    std::vector<std::shared_ptr<SceneObject>> floors;  // row templates of every kind
    std::shared_ptr<SceneObject> wall;
    std::vector<LogData> logDatas;
    std::shared_ptr<SceneObject> light;
    std::shared_ptr<SceneObject> backdrop;  // look-only ground around the strip's ends
    std::shared_ptr<AudioClip> envSE;  // ambient sound of the play scene
    std::vector<SpawnObjectData> dangerFloorSpawnDatas;
    std::vector<SafeFloorObjectData> safeFloorSpawnDatas;
    std::shared_ptr<SceneObject> postEffect;
};

}  // namespace grue
