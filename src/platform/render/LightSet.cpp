/*
 * Boils a scene's lights down to what one view is lit by: the shadow caster is chosen first, the
 * remaining lights are divided by type, and the point lights are then cut to those nearest the
 * eye.
 */
#include "platform/render/LightSet.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Light.h"

namespace grue {

LightSet LightSet::Gather(const std::vector<Light*>& lights, const AmbientLight* ambient,
                          const glm::vec3& eye) {
    LightSet set;
    if (ambient) {
        set.ambientSky = ambient->skyColor * ambient->intensity;
        set.ambientGround = ambient->groundColor * ambient->intensity;
    }
    const Light* shadowCaster = nullptr;
    for (const Light* light : lights) {
        if (light->type == Light::Type::Directional && light->shadows) {
            shadowCaster = light;
            break;
        }
    }
    auto directionalOf = [](const Light& light) {
        return Directional{light.gameObject()->forward(), light.color * light.intensity};
    };
    if (shadowCaster) {
        set.directional.push_back(directionalOf(*shadowCaster));
        set.shadows = true;
    }
    // The caster already sits in front, so it is skipped here. Further directional lights fill the
    // space left in list order, and a point light without a positive range is dropped.
    for (const Light* light : lights) {
        if (light == shadowCaster) continue;
        if (light->type == Light::Type::Directional) {
            if (set.directional.size() < kMaxDirectional) set.directional.push_back(directionalOf(*light));
        } else if (light->range > 0.0f) {
            set.points.push_back(
                {light->gameObject()->position(), light->range, light->color * light->intensity});
        }
    }
    auto nearer = [&](const Point& a, const Point& b) {
        return glm::length(a.position - eye) < glm::length(b.position - eye);
    };
    // A stable sort keeps lights at equal distance in list order, so the cut below picks the same
    // ones for the same input.
    std::stable_sort(set.points.begin(), set.points.end(), nearer);
    if (set.points.size() > kMaxPoint) set.points.resize(kMaxPoint);
    return set;
}

}  // namespace grue
