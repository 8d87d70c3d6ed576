#pragma once

#include <memory>
#include <string>

namespace grue {

class SceneObject;

// Templates of what travels along or stands on the rows: tagged boxes of the right size with the
// components the game logic looks for. The mark rows' characters come dressed; the theme dresses
// the rest (StripLooks). The pickups have templates of their own (content/creatures).

// A log `length` cells long (its size class), floating along its facing at `speed`.
std::shared_ptr<SceneObject> MakeLog(std::string name, int length, float speed);
// A vehicle `length` cells long that flattens the character it runs over.
std::shared_ptr<SceneObject> MakeVehicle(std::string name, int length, float speed);
// A non-player character standing in the middle of a mark row.
std::shared_ptr<SceneObject> MakeMarkCharacter(std::string name);

}  // namespace grue
