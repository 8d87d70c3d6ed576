#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace grue {

// Anything drawn with materials. Each renderer owns its material instances: a copy of a template
// gets its own, so fading one object never fades another.
class Renderer : public Component {
public:
    std::vector<Material> materials;
    // Drawn into the shadow map of a shadow-casting light.
    bool castShadows = true;

    // The first material; renderers are made with at least one.
    Material& material() { return materials.at(0); }
    const Material& material() const { return materials.at(0); }
};

}  // namespace grue
