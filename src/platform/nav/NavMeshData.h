#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/nav/NavMeshBuilder.h"

namespace grue {

// One navigation area for one agent kind. Each build it is given carries a number taken when the
// build started; it keeps the newest one applied and drops any that finish after a newer one, so a
// slow background build never moves the area back to where the character used to be.
class NavMeshData {
public:
    explicit NavMeshData(int agentTypeID = 0) : agentTypeID_(agentTypeID) {}

    int agentTypeID() const { return agentTypeID_; }
    const Bounds& bounds() const { return tile_.bounds; }
    int polygons() const { return tile_.polygons; }
    bool empty() const { return !tile_.mesh; }
    // Goes up each time the area is replaced, so agents know to plan again.
    std::uint64_t version() const { return version_; }

    std::uint64_t NextBuildNumber() { return ++issued_; }
    // False (and the tile dropped) when a newer build has already been applied.
    bool Apply(std::uint64_t buildNumber, NavMeshTile tile);

    // The nearest point of the area within `reach` (half extents) of `position`, if any.
    bool SamplePosition(const glm::vec3& position, const glm::vec3& reach, glm::vec3* nearest = nullptr) const;
    // The corners of a path from `from` to `to`, both ends included. False when either end is off
    // the area or the area does not join them (a river between).
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const;

private:
    int agentTypeID_;
    NavMeshTile tile_;
    std::uint64_t issued_ = 0;
    std::uint64_t applied_ = 0;
    std::uint64_t version_ = 0;
};

// Builds `data` at once from the sources inside the box.
void UpdateNavMeshData(NavMeshData& data, const NavMeshBuildSettings& settings,
                       const std::vector<NavMeshBuildSource>& sources, const Bounds& bounds);
// Builds on a worker; `onApplied` runs on the main thread at a frame start once the new area is in
// place, and not at all when the build was outdated by a newer one or the data was dropped.
void UpdateNavMeshDataAsync(const std::shared_ptr<NavMeshData>& data, const NavMeshBuildSettings& settings,
                            std::vector<NavMeshBuildSource> sources, const Bounds& bounds,
                            std::function<void()> onApplied);

}  // namespace grue
