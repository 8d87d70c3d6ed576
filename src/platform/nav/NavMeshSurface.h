#pragma once

#include <glm/glm.hpp>

namespace grue {

// Area types of the navigation area. Areas above these are free for the game to name.
constexpr int kWalkableArea = 0;
constexpr int kNotWalkableArea = 1;

// An axis-aligned box: centre and full size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};

    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// How one kind of agent is built for. Sizes are in world units, the slope in degrees. The cell
// size sets both the detail and the cost of a build (a 20-unit box is 100 x 100 cells at 0.2).
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.3f;
    float agentHeight = 1.0f;
    float agentClimb = 0.3f;
    float agentSlope = 45.0f;
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
};

// Where the objects of a build come from.
enum class CollectObjects {
    Children,  // the builder's own object and its descendants
    World,     // everything inside the build box
};

// What to build for one agent kind, and from what. Geometry always comes from physics colliders:
// the strip's boxes are exactly what creatures stand on.
struct NavMeshSurface {
    CollectObjects collectObjects = CollectObjects::World;
    int layerMask = ~0;  // layers of the objects included
    int defaultArea = kWalkableArea;
    NavMeshBuildSettings buildSettings;

    int agentTypeID() const { return buildSettings.agentTypeID; }
};

}  // namespace grue
