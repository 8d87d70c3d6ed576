#pragma once

#include <memory>
#include <vector>

#include "platform/nav/NavMeshData.h"

namespace grue {

// The navigation facility. Creatures find their way on navigation areas built from the solid,
// unmoving colliders of the scene:
// - a `NavMeshSurface` says what to build for one agent kind (objects from the builder's children
//   or from the world, a layer mask, the default area, the build settings);
// - a `NavMeshModifier` on an object keeps it and its children out of the build or gives them an
//   area type; moving things (logs, vehicles, creatures: anything on a body) and triggers never
//   count, and the river stays out by its layer, so no path crosses water;
// - `CollectSources` copies the geometry out of the scene, `BuildNavMeshTile` builds a box around a
//   point from it, at once (`UpdateNavMeshData`) or on a worker (`UpdateNavMeshDataAsync`, handed
//   back at a frame start through the engine's worker results);
// - areas are registered here, and `NavMeshAgent`s walk on the registered area of their kind.
class NavMesh {
public:
    static void AddNavMeshData(std::shared_ptr<NavMeshData> data);
    static void RemoveNavMeshData(const NavMeshData& data);
    static void RemoveAllNavMeshData();
    // The registered area for the agent kind, or null.
    static NavMeshData* DataFor(int agentTypeID);
    static int count();
};

}  // namespace grue
