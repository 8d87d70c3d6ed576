#include "content/creatures/WalkAreaObject.h"

#include "creatures/AreaFloorBaker.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/LayerMask.h"
#include "player/Player.h"

namespace grue {
namespace {

// One agent kind, the size of the strip's creatures: a cell-wide walker no taller than an obstacle
// that climbs nothing higher than a kerb. 0.2 cells keep a 20-unit box well inside a worker's
// few milliseconds and still leave the gap between two obstacles open.
NavMeshSurface CreatureSurface() {
    NavMeshSurface surface;
    surface.collectObjects = CollectObjects::World;
    // The river stays out, so no path crosses it.
    surface.layerMask = ~LayerMask::GetMask({"Water"});
    surface.defaultArea = kWalkableArea;
    surface.buildSettings.agentRadius = 0.3f;
    surface.buildSettings.agentHeight = 1.0f;
    surface.buildSettings.agentClimb = 0.3f;
    surface.buildSettings.agentSlope = 45.0f;
    surface.buildSettings.cellSize = 0.2f;
    surface.buildSettings.cellHeight = 0.1f;
    return surface;
}

}  // namespace

void AddWalkArea(Scene& scene) {
    auto object = SceneObject::Create("AreaFloorBaker");
    auto* baker = object->AddComponent<AreaFloorBaker>();
    baker->Surfaces.push_back(CreatureSurface());
    baker->Player = Ref<Player>(scene.FindRoot("Player")->GetComponent<Player>());
    scene.AddRoot(object);
}

}  // namespace grue
