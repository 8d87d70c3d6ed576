#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace grue {

// What a theme's strip is made of to look at; the strip's rules never read it.

enum class ObstacleStyle {
    Tree,
    Rock,
    Bush,
    Stump,
    Cactus,
    Mesa,
    Boulder,
    Tumbleweed,
    Pine,
    Snowman,
    IceBlock,
    FrostedRock
};
enum class VehicleStyle { Car, Truck, Buggy, Caravan, Sled, Plough };
enum class FloatStyle { Log, PalmLog, IceFloe };
enum class MonsterStyle { Mushroom, Scorpion, Yeti };

struct ThemeLook {
    glm::vec4 groundLight;
    glm::vec4 groundDark;
    glm::vec4 road;
    glm::vec4 roadMark;
    glm::vec4 track;  // the tank's rough ground, unmarked
    glm::vec4 water;
    glm::vec4 foam;  // the flecks the current carries
    // Small things lying on the safe floors' free cells (flowers, pebbles, snow tufts); they
    // neither block nor hide anything.
    std::vector<glm::vec4> groundDetails;
    // Obstacles take these in a fixed scatter over the cells; the strip's edge takes the first.
    std::vector<ObstacleStyle> obstacles;
    FloatStyle floats;
    MonsterStyle monster;  // the coat of its Rerivazos
    // Light of the play scene: the sun's tint and the ambient light's sky and ground colours.
    glm::vec3 sun;
    glm::vec3 ambientSky;
    glm::vec3 ambientGround;
};

}  // namespace grue
