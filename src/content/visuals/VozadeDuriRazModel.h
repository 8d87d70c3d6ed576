#pragma once

#include <memory>

namespace grue {

class SceneObject;

// The paint a theme's tanks wear.
enum class TankCamo { Woodland, Desert, Winter };

// The Vuzuzu tank's look, facing +z with its feet at the origin: tracks and hull ("Hull"), and the
// turret ("Turret") with its barrel ("Turret/Barrel", pivoting at the breech) and, at the muzzle,
// the point the flame leaves from ("Turret/Barrel/Muzzle"). 1.4 square and 1.1 tall.
std::shared_ptr<SceneObject> MakeTankModel(TankCamo camo);
// The flame bullet's glowing body, a ball 0.36 across centred on its origin.
std::shared_ptr<SceneObject> MakeFlameBallModel();

}  // namespace grue
