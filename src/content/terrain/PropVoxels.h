#pragma once

#include <glm/glm.hpp>

#include "content/terrain/ThemeLook.h"
#include "content/visuals/VoxelModel.h"

namespace grue {

// The voxel models the strip is dressed with. Each stands on its pivot at the bottom centre and
// faces +z (vehicles drive that way); sizes match the colliders of the templates they dress.

// Fits one cell; `variant` picks among a few shapes (tree heights, rock turns).
VoxelGrid ObstacleVoxels(ObstacleStyle style, int variant);
// 0.9 wide, 1 tall and `length` cells long.
VoxelGrid VehicleVoxels(VehicleStyle style, int length, const glm::vec4& paint);
// 0.8 wide, 0.4 thick and `length` cells long.
VoxelGrid FloatVoxels(FloatStyle style, int length);
// The characters of the mark rows, by their turn (villager, traveller, hermit); 0.8 x 1 x 0.8.
VoxelGrid MarkCharacterVoxels(int which);
// An upright coin, 0.45 across.
VoxelGrid CoinVoxels();
// A flat ring of runes lying on the floor, 0.9 across.
VoxelGrid MagicCircleVoxels();

}  // namespace grue
