#pragma once

namespace grue {

class Scene;
class SceneManager;

// A still life of the voxel world for the window's smoke test and the render benchmark: rows of
// grass, road and river with trees, a car, logs and coins, the Grue in front, a camera behind
// and above it looking along the strip (+x), and the sun.
inline constexpr const char* kVoxelShowcaseSceneName = "VoxelShowcase";

void BuildVoxelShowcase(Scene& scene);
void RegisterVisualScenes(SceneManager& scenes);

}  // namespace grue
