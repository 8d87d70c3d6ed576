#pragma once

#include <memory>
#include <string>
#include <vector>

namespace grue {

class SceneObject;

// How long the pause between two objects sent across a row may be, in seconds.
struct SpawnGap {
    float min = 0.0f;
    float max = 0.0f;
};

// Row templates of the three kinds. A row is one unit deep along x, its cells run along z from
// -10 to 10 and their tops are at height 0, so the character (a unit box) stands at y = 0.5.
// Cells -11 and 11, just off the strip, are obstacles on every row: no hop leaves the strip sideways.

// A safe floor with obstacles on the given cells (the edge cells are added).
std::shared_ptr<SceneObject> MakeSafeFloor(std::string name, const std::vector<int>& obstacleCells);
// A dangerous floor of a difficulty level; its spawners are set per row by the terrain generator.
std::shared_ptr<SceneObject> MakeDangerFloor(std::string name, int level, SpawnGap gap);
// A river with side walls at the edge cells; logs are sent along it.
std::shared_ptr<SceneObject> MakeRiver(std::string name, SpawnGap gap);

}  // namespace grue
