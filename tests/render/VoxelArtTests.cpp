// The voxel scatter is the same on every build and has no overflow in it: these are worked out
// while compiling, where a signed product past the 32-bit range is refused.
#include "content/VoxelArt.h"

namespace grue {

static_assert(VoxelHash(glm::ivec3(40, -7, 300)) == 320103230u);
static_assert(VoxelHash(glm::ivec3(-100000, 250000, 7)) == VoxelHash(glm::ivec3(-100000, 250000, 7)));
static_assert(VoxelHash(glm::ivec3(0, 0, 0)) == 0u);

}  // namespace grue
