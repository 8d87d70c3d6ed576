#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/nav/NavMeshSurface.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace grue {

class SceneObject;

// A box of solid geometry, copied out of the scene so that a worker can build from it: the unit
// cube scaled by `size` and placed by `transform`, with the area its surfaces get.
struct NavMeshBuildSource {
    glm::mat4 transform{1.0f};
    glm::vec3 size{1.0f};
    int area = kWalkableArea;
};

// A modifier in the form the build takes: it applies to `root` and everything below it.
struct NavMeshBuildMarkup {
    const SceneObject* root = nullptr;
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;
};

// The solid colliders of `root` and its descendants, or of the whole world when `root` is null and
// then only those touching `within`. Only colliders that stay put count: triggers and anything on a
// body (logs, vehicles, creatures) move or pass through and are never floor. The nearest markup
// above an object decides whether it is left out and which area it gets.
std::vector<NavMeshBuildSource> CollectSources(const SceneObject* root, int layerMask, int defaultArea,
                                               const std::vector<NavMeshBuildMarkup>& markups);
std::vector<NavMeshBuildSource> CollectSources(const Bounds& within, int layerMask, int defaultArea,
                                               const std::vector<NavMeshBuildMarkup>& markups);

// One built navigation area, ready to query. Empty (no mesh) when nothing walkable lies in the box.
struct NavMeshTile {
    Bounds bounds;
    std::shared_ptr<dtNavMesh> mesh;
    std::shared_ptr<dtNavMeshQuery> query;
    int polygons = 0;
};

// Voxelises the sources inside the box and makes walkable polygons of them. Touches nothing
// shared, so it runs on a worker as well as on the main thread.
NavMeshTile BuildNavMeshTile(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources,
                             const Bounds& bounds);

}  // namespace grue
