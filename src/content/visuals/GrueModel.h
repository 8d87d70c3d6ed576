#pragma once

#include <memory>

#include "content/visuals/VoxelModel.h"

namespace grue {

class SceneObject;

// The Grue: a round purple creature with big eyes and little golden horns, about 0.8 units wide,
// standing on its pivot and facing +z.
VoxelGrid GrueVoxels();
std::shared_ptr<SceneObject> MakeGrueModel();

}  // namespace grue
