#pragma once

#include <memory>
#include <string>

#include "content/terrain/ThemeLook.h"

namespace grue {

class SceneObject;
struct TerrainPattern;

// The small creatures' templates, dressed in the theme of the given creature style.
// The Direrav stands on safe floors beside an obstacle and strikes what comes in front of it.
std::shared_ptr<SceneObject> MakeDirerav(std::string name, MonsterStyle style);
// Seventeens and Moons travel along dangerous floors like the traffic.
std::shared_ptr<SceneObject> MakeSeventeen(std::string name, MonsterStyle style);
std::shared_ptr<SceneObject> MakeMoon(std::string name, MonsterStyle style);

// Adds the three to a theme: the Direrav as a safe floor's monster, after the theme's own; the
// Seventeen and the Moon among the vehicles of the level-0 dangerous floors.
void AddCritters(TerrainPattern& pattern, const std::string& theme, MonsterStyle style, int vehicleLevel);

}  // namespace grue
