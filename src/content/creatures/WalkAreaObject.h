#pragma once

namespace grue {

class Scene;

// The play scene's walkable area for creatures, kept around the scene's "Player". Added after the
// strip, so the first build finds the first rows.
void AddWalkArea(Scene& scene);

}  // namespace grue
