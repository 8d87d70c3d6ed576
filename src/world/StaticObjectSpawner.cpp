#include "world/StaticObjectSpawner.h"

#include "platform/core/Engine.h"
#include "world/RowObjectKinds.h"
#include "world/StandingPlace.h"
#include "world/TerrainGenerator.h"

namespace grue {

void StaticObjectSpawner::Start() {
    objectHolder = gameObject()->Find("EnemyHolder");
    if (!obj) return;
    Engine& engine = Engine::Current();
    bool tank = obj->GetComponent<TwoRowObstacle>() != nullptr;
    // A tank spans two rows: it stands on the seam between them, a little raised.
    if (tank) {
        spawnPos.x += 0.5f;
        spawnPos.y += 0.2f;
    }
    SceneObject* placed = engine.Instantiate(*obj, objectHolder.get());
    if (tank && engine.random().Range(0, 2) == 0) {
        placed->localRotation = QuaternionFromEuler({0, 180, 0}) * placed->localRotation;
    }
    placed->localPosition = spawnPos;
    if (!TerrainGenerator::Instance) return;
    std::vector<glm::ivec2> blocked = TerrainGenerator::Instance->BlockCellsUnder(*placed);
    // A creature that may drive off remembers its cells, to free them when it does.
    if (auto* place = placed->GetComponent<StandingPlace>()) place->cells = std::move(blocked);
}

}  // namespace grue
