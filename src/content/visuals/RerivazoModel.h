#pragma once

#include <memory>

#include "content/terrain/ThemeLook.h"

namespace grue {

class SceneObject;

// The Rerivazo's look: a round, fused walking bomb with stubby feet, dressed for its theme (a
// mossy meadow one, a sun-baked desert one, a frosted snow one), under a child "Look" that its
// animator moves. The animator has the bool "tracking" (waddle after the character) and the
// trigger "bomb" (swell up before the blast); it spins by itself while it waits.
std::shared_ptr<SceneObject> MakeRerivazoLook(MonsterStyle style);
// Puts the look and its animator on `creature`, the look's feet `standingHeight` below it.
void DressRerivazo(SceneObject& creature, MonsterStyle style, float standingHeight);

}  // namespace grue
