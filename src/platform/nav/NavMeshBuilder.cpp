/*
 * Turns the scene's colliders into a navigation mesh that Detour can query. SourcesOf filters the
 * colliders and copies each one it keeps into a plain box with an area. BuildNavMeshTile then
 * rasterizes those boxes into a voxel heightfield and takes it through Recast's stages to regions,
 * contours and polygons, which Detour packs into a mesh with its query. Collecting reads live
 * scene objects, while building works only from its arguments. A stage that fails ends the build
 * with a tile that has bounds but no mesh.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace grue {
namespace {

// Polygons with no flag are refused by Detour's default filter, so every polygon gets this one.
constexpr unsigned short kWalkableFlag = 1;
constexpr int kMaxVertsPerPoly = 6;
constexpr int kQueryNodes = 2048;
// Regions smaller than this many cells (a sliver beside an obstacle) are dropped; neighbours
// smaller than the merge size are joined into one.
constexpr int kMinRegionCells = 4;
constexpr int kMergeRegionCells = 20;
constexpr float kMaxEdgeLength = 12.0f;  // world units
constexpr float kMaxSimplificationError = 1.3f;  // cells

// Climbs from the object to its topmost ancestor and stops at the first level with a markup, so
// one on the parent beats one on the grandparent. If two share a root, the earlier in the list
// wins.
const NavMeshBuildMarkup* NearestMarkup(const SceneObject& object, const std::vector<NavMeshBuildMarkup>& markups) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (const auto& m : markups) {
            if (m.root == o) return &m;
        }
    }
    return nullptr;
}

// The collider's volume as a box placed in the world; spheres and capsules by their enclosing box.
NavMeshBuildSource BoxOf(const Collider& collider) {
    const SceneObject& object = *collider.gameObject();
    glm::vec3 scale = object.lossyScale();
    ShapeDesc desc = collider.Describe(scale);
    // Half extents: a sphere uses size.x on all three axes, a capsule adds size.y along its own
    // axis. A capsule with size.x 0.5, size.y 1 and axis 1 gives half (0.5, 1.5, 0.5) and a source
    // size of (1, 3, 1).
    glm::vec3 half = desc.size;
    if (desc.kind == ShapeDesc::Kind::Sphere) half = glm::vec3(desc.size.x);
    if (desc.kind == ShapeDesc::Kind::Capsule) {
        half = glm::vec3(desc.size.x);
        half[desc.axis] += desc.size.y;
    }
    // The collider's offset is scaled before it is rotated. The transform carries no scale of its
    // own, since the scale goes into the size through Describe.
    glm::vec3 center = object.position() + object.rotation() * (collider.center * scale);
    NavMeshBuildSource source;
    source.transform = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(object.rotation());
    source.size = half * 2.0f;
    return source;
}

// Compares the world-aligned box around the eight corners, so touching counts, and a rotated box
// may pass although it just misses. Rasterizing clips such extras to the build box.
bool Overlaps(const NavMeshBuildSource& source, const Bounds& box) {
    glm::vec3 lo(INFINITY), hi(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        glm::vec3 corner((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        glm::vec3 p(source.transform * glm::vec4(corner * source.size, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return glm::all(glm::lessThanEqual(lo, box.max())) && glm::all(glm::greaterThanEqual(hi, box.min()));
}

std::vector<NavMeshBuildSource> SourcesOf(const std::vector<Collider*>& colliders, const Bounds* within,
                                          int layerMask, int defaultArea,
                                          const std::vector<NavMeshBuildMarkup>& markups) {
    std::vector<NavMeshBuildSource> sources;
    for (const Collider* c : colliders) {
        const SceneObject& object = *c->gameObject();
        if (!c->isActiveAndEnabled() || c->isTrigger || object.GetComponentInParent<Rigidbody>()) continue;
        if (!(layerMask & (1 << object.layer))) continue;
        const NavMeshBuildMarkup* markup = NearestMarkup(object, markups);
        if (markup && markup->ignoreFromBuild) continue;
        NavMeshBuildSource source = BoxOf(*c);
        source.area = markup && markup->overrideArea ? markup->area : defaultArea;
        if (within && !Overlaps(source, *within)) continue;
        sources.push_back(source);
    }
    return sources;
}

// Recast area ids: 0 is "not walkable"; our walkable areas count up from 1.
unsigned char RecastArea(int area) {
    if (area == kNotWalkableArea) return RC_NULL_AREA;
    // Area 0 becomes 1 and area 2 becomes 3; the top id is 63, so areas from 62 up share it.
    return static_cast<unsigned char>(std::clamp(area + 1, 1, static_cast<int>(RC_WALKABLE_AREA)));
}

void Rasterize(const NavMeshBuildSource& source, float slopeCos, rcContext& ctx, rcHeightfield& solid) {
    // Corner numbers use the same bits as the loop below: 1 for x, 2 for y, 4 for z. Each row goes
    // round its face, so entries 0 and 2 are opposite corners, which the face middle and the split
    // into two triangles rely on.
    static constexpr std::array<std::array<int, 4>, 6> kFaces{{
        {0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}}};
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        glm::vec3 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = glm::vec3(source.transform * glm::vec4(local * source.size, 1.0f));
    }
    glm::vec3 middle(source.transform[3]);
    unsigned char area = RecastArea(source.area);
    for (const auto& face : kFaces) {
        glm::vec3 faceMiddle = (corners[face[0]] + corners[face[2]]) * 0.5f;
        glm::vec3 outward = faceMiddle - middle;
        for (auto [a, b, c] : {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
            glm::vec3 v0 = corners[a], v1 = corners[b], v2 = corners[c];
            glm::vec3 n = glm::cross(v1 - v0, v2 - v0);
            // Turns the normal away from the box's middle whatever the row's winding, so a
            // positive n.y means the face looks up and an underside does not become floor.
            if (glm::dot(n, outward) < 0.0f) std::swap(v1, v2), n = -n;
            float len = glm::length(n);
            // A triangle without surface would divide by zero here. At a 45 degree limit the
            // cosine is about 0.707: a face tilted 30 degrees (0.866) is walkable, one tilted 60
            // (0.5) is not, but it is still rasterized so that it blocks.
            unsigned char triArea = len > 0.0f && n.y / len > slopeCos ? area : RC_NULL_AREA;
            rcRasterizeTriangle(&ctx, &v0.x, &v1.x, &v2.x, triArea, solid);
        }
    }
}

// Frees a Recast object on every way out of the build. It must not be copied, as both copies would
// free the same pointer.
template <class T, void (*Free)(T*)>
struct Freed {
    T* p;
    ~Freed() { Free(p); }
};

}  // namespace

std::vector<NavMeshBuildSource> CollectSources(const SceneObject* root, int layerMask, int defaultArea,
                                               const std::vector<NavMeshBuildMarkup>& markups) {
    return SourcesOf(root->GetComponentsInChildren<Collider>(), nullptr, layerMask, defaultArea, markups);
}

std::vector<NavMeshBuildSource> CollectSources(const Bounds& within, int layerMask, int defaultArea,
                                               const std::vector<NavMeshBuildMarkup>& markups) {
    return SourcesOf(Engine::Current().FindObjectsOfType<Collider>(), &within, layerMask, defaultArea, markups);
}

NavMeshTile BuildNavMeshTile(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources,
                             const Bounds& bounds) {
    NavMeshTile tile;
    tile.bounds = bounds;
    rcContext ctx(false);
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so rounding errs against the agent. The
    // defaults give 1.0 / 0.1 = 10 cells, 0.3 / 0.1 = 3 cells, and 0.3 / 0.2 = 1.5, which becomes
    // 2 cells.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = kMinRegionCells;
    cfg.mergeRegionArea = kMergeRegionCells;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    glm::vec3 lo = bounds.min(), hi = bounds.max();
    rcVcopy(cfg.bmin, &lo.x);
    rcVcopy(cfg.bmax, &hi.x);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    Freed<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!rcCreateHeightfield(&ctx, *solid.p, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return tile;
    float slopeCos = std::cos(glm::radians(s.agentSlope));
    for (const auto& source : sources) Rasterize(source, slopeCos, ctx, *solid.p);
    // This pass makes spans walkable and the next two take walkable ones away; run after them, it
    // could bring back spans they had removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid.p);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid.p);

    Freed<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid.p, *chf.p)) return tile;
    // Draws the floor in from walls and drops by the agent's radius, so a path can treat the agent
    // as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf.p)) return tile;
    if (!rcBuildDistanceField(&ctx, *chf.p)) return tile;
    if (!rcBuildRegions(&ctx, *chf.p, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return tile;
    Freed<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    if (!rcBuildContours(&ctx, *chf.p, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours.p)) return tile;
    Freed<rcPolyMesh, rcFreePolyMesh> polys{rcAllocPolyMesh()};
    if (!rcBuildPolyMesh(&ctx, *contours.p, cfg.maxVertsPerPoly, *polys.p)) return tile;
    rcPolyMesh& pm = *polys.p;
    if (pm.npolys == 0) return tile;
    for (int i = 0; i < pm.npolys; ++i) pm.flags[i] = pm.areas[i] != RC_NULL_AREA ? kWalkableFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    // These three are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return tile;

    std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // Once init succeeds the mesh owns data and frees it; on failure data still belongs to this
    // function.
    if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return tile;
    }
    std::shared_ptr<dtNavMeshQuery> query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery);
    if (dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return tile;
    // The query holds a bare pointer to the mesh, so the two go into the tile together, and only
    // once both work.
    tile.mesh = std::move(mesh);
    tile.query = std::move(query);
    tile.polygons = pm.npolys;
    return tile;
}

}  // namespace grue
