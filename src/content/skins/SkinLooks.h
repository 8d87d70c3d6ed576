#pragma once

#include <memory>

#include "content/skins/GrueRecipe.h"
#include "state/GameEnums.h"

namespace grue {

class SceneObject;

// How every skin's Grue looks. Throws std::out_of_range for a skin without a recipe.
const GrueRecipe& SkinRecipe(PlayerSkin skin);
// The skin's voxel figure, standing on its pivot at the feet and facing +z.
std::shared_ptr<SceneObject> MakeSkinLook(PlayerSkin skin);

}  // namespace grue
