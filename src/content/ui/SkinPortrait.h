#pragma once

#include "platform/ui/Sprite.h"
#include "state/GameEnums.h"

namespace grue {

// A skin seen from the front as a flat picture: each column shows the nearest voxel of the
// figure, a little darker the deeper it lies, so the face and the hat read at a glance.
Sprite SkinPortraitSprite(PlayerSkin skin, int pixelsPerVoxel);

}  // namespace grue
