#include "content/terrain/StripBackdrop.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "world/TerrainGenerator.h"

namespace grue {

void StripBackdrop::LateUpdate() {
    const TerrainGenerator* strip = TerrainGenerator::Instance;
    auto* renderer = gameObject()->GetComponent<MeshRenderer>();
    if (!strip || !renderer) return;
    int newest = static_cast<int>(std::lround(strip->currentPosition.x)) - 1;
    int oldest = strip->removedTerrainCount;
    int first = ahead ? newest + 1 : oldest - kRows;
    renderer->mesh = (first % 2 == 0) ? evenFirst : oddFirst;
    // The mesh stands on its bottom centre; rows are a unit deep and centred on their x.
    glm::vec3 at = gameObject()->position();
    at.x = static_cast<float>(first) - 0.5f + 0.5f * static_cast<float>(kRows);
    gameObject()->SetPosition(at);
}

}  // namespace grue
