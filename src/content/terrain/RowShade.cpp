/*
 * Tints a floor by its row's parity, read once at start from the rounded x position.
 */
#include "content/terrain/RowShade.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"

namespace grue {

void RowShade::Start() {
    auto row = static_cast<long>(std::lround(gameObject()->position().x));
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    // Negative odd rows count too, as -3 leaves -1.
    if (!renderer || row % 2 == 0) return;
    renderer->material().SetColor(glm::vec4(glm::vec3(oddRowShade), 1.0f));
}

}  // namespace grue
