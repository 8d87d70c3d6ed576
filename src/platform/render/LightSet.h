#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace grue {

class Light;
class AmbientLight;

// The lights one view is lit by, as the lit shader takes them: up to two directional lights
// (the shadow caster first) and the four point lights nearest to the eye, colours already
// multiplied by intensity.
struct LightSet {
    static constexpr int kMaxDirectional = 2;
    static constexpr int kMaxPoint = 4;

    struct Directional {
        glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
        glm::vec3 colour{0.0f};
    };
    struct Point {
        glm::vec3 position{0.0f};
        float range = 1.0f;
        glm::vec3 colour{0.0f};
    };

    std::vector<Directional> directional;
    std::vector<Point> points;
    glm::vec3 ambientSky{0.55f, 0.6f, 0.7f};
    glm::vec3 ambientGround{0.3f, 0.28f, 0.26f};
    // The first directional light casts the shadow map.
    bool shadows = false;

    static LightSet Gather(const std::vector<Light*>& lights, const AmbientLight* ambient,
                           const glm::vec3& eye);
};

}  // namespace grue
