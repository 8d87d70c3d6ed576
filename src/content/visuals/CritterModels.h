#pragma once

#include "content/terrain/ThemeLook.h"

namespace grue {

class SceneObject;

// The looks of the three small creatures, in the colours of the theme whose creature style is
// given. Each is a "Look" child standing on the floor under a body centred half a unit up, facing
// +z, with the parts its clips move as named children:
//   Direrav: a squat horned brute, "Look/ArmL" and "Look/ArmR" swinging from the shoulders.
//   Seventeen: a box walker with its number on the chest, "Look/LegL", "Look/LegR" and the angry
//   "Look/Steam" above its head (shrunk to nothing until it is angry).
//   Moon: a round face that floats along, "Look/Jaw" hinged at the back.
void DressDirerav(SceneObject& direrav, MonsterStyle style);
void DressSeventeen(SceneObject& seventeen, MonsterStyle style);
void DressMoon(SceneObject& moon, MonsterStyle style);

}  // namespace grue
