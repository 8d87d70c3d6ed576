#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/RenderQueue.h"

namespace grue {

// Where no shadow map is drawn, each shadow caster gets a soft dark disc on the ground beneath
// it: a contact shadow that costs one small quad. The disc lies flat at the caster's lowest point,
// or at the ground when the caster is up in the air, leans the sun's way, and fades as the caster
// rises.
struct BlobShadow {
    glm::mat4 model{1.0f};  // the unit square (x and z in [-0.5, 0.5]) onto the disc's place
    float alpha = 0.0f;
};

class BlobShadows {
public:
    struct Settings {
        float groundHeight = 0.0f;  // the floors' top: no disc lies higher
        float strength = 0.4f;      // the darkening at a disc's middle
        float spread = 1.2f;        // the disc's width over the caster's footprint
        float fadeHeight = 2.0f;    // how high above the ground a caster's disc is gone
    };

    // One disc a caster (the shadow view's list: one or more items a renderer), none for the
    // casters too high above the ground.
    // `lightDirection` is the way the sun's light travels.
    static std::vector<BlobShadow> Place(const std::vector<DrawItem>& casters,
                                         const glm::vec3& lightDirection, const Settings& settings);
};

}  // namespace grue
