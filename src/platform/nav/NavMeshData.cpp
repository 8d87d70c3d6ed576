/*
 * Holds the current navigation tile, answers point and path queries on it, and runs the builds
 * that replace it. Both update functions take a build number before the work starts and hand the
 * finished tile to Apply, which decides by that number whether it still counts. Queries go to the
 * tile's Detour query and fail while there is no mesh.
 */
#include "platform/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/core/Engine.h"

namespace grue {
namespace {

// A route through more polygons than this comes back cut short; its last polygon is then not the
// goal's, so CalculatePath returns false.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxCorners = 64;
// How far above or below a point the area is looked for at the ends of a path.
constexpr glm::vec3 kPathEndReach{0.5f, 1.0f, 0.5f};

}  // namespace

bool NavMeshData::Apply(std::uint64_t buildNumber, NavMeshTile tile) {
    // If builds 4 and 5 are both running and 5 finishes first, applied_ is 5 and build 4 is
    // dropped here. Numbers start at 1, so the first build to finish gets past the initial 0.
    if (buildNumber <= applied_) return false;
    applied_ = buildNumber;
    tile_ = std::move(tile);
    ++version_;
    return true;
}

bool NavMeshData::SamplePosition(const glm::vec3& position, const glm::vec3& reach, glm::vec3* nearest) const {
    if (empty()) return false;
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    glm::vec3 point;
    // Detour reports success with a zero reference when no polygon lies within reach, so both have
    // to be checked. On failure the caller's point is left untouched.
    if (dtStatusFailed(tile_.query->findNearestPoly(&position.x, &reach.x, &filter, &ref, &point.x)) || !ref) {
        return false;
    }
    if (nearest) *nearest = point;
    return true;
}

bool NavMeshData::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (empty()) return false;
    dtQueryFilter filter;
    dtPolyRef start = 0, end = 0;
    glm::vec3 a, b;
    const dtNavMeshQuery& q = *tile_.query;
    if (dtStatusFailed(q.findNearestPoly(&from.x, &kPathEndReach.x, &filter, &start, &a.x)) || !start) return false;
    if (dtStatusFailed(q.findNearestPoly(&to.x, &kPathEndReach.x, &filter, &end, &b.x)) || !end) return false;
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    dtStatus status = q.findPath(start, end, &a.x, &b.x, &filter, polys, &count, kMaxPathPolys);
    // A partial path ends at the polygon nearest the goal: the goal itself is out of reach.
    if (dtStatusFailed(status) || dtStatusDetail(status, DT_PARTIAL_RESULT) || count == 0 || polys[count - 1] != end) {
        return false;
    }
    float points[kMaxCorners * 3];
    int n = 0;
    if (dtStatusFailed(q.findStraightPath(&a.x, &b.x, polys, count, points, nullptr, nullptr, &n, kMaxCorners))) {
        return false;
    }
    for (int i = 0; i < n; ++i) corners.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    return !corners.empty();
}

void UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds) {
    std::uint64_t number = data.NextBuildNumber();
    data.Apply(number, BuildNavMeshTile(settings, sources, bounds));
}

void UpdateNavMeshDataAsync(const std::shared_ptr<NavMeshData>& data, const NavMeshBuildSettings& settings,
                            std::vector<NavMeshBuildSource> sources, const Bounds& bounds,
                            std::function<void()> onApplied) {
    // Taken on the calling side before the work is queued, so numbers follow the order of requests
    // and not the order in which workers finish.
    std::uint64_t number = data->NextBuildNumber();
    Engine::Current().workerResults().Start(
        [settings, sources = std::move(sources), bounds] { return BuildNavMeshTile(settings, sources, bounds); },
        [weak = std::weak_ptr<NavMeshData>(data), number, onApplied = std::move(onApplied)](NavMeshTile tile) {
            auto target = weak.lock();
            if (target && target->Apply(number, std::move(tile)) && onApplied) onApplied();
        });
}

}  // namespace grue
