#include "content/terrain/RiverCurrent.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "world/MovingObjectSpawner.h"

namespace grue {
namespace {

constexpr float kTau = 6.2831853f;
// Neighbouring rivers a little out of step, in radians per row.
constexpr float kPhasePerRow = 1.7f;

}  // namespace

void RiverCurrent::Start() {
    SceneObject* row = gameObject()->parent();
    const auto* spawner = row ? row->GetComponent<MovingObjectSpawner>() : nullptr;
    // The generator decides the flow of each row before its first frame.
    direction_ = spawner && !spawner->spawnFromRight ? -1.0f : 1.0f;
    phase_ = kPhasePerRow * gameObject()->position().x;
}

void RiverCurrent::Update() {
    const Clock& clock = Engine::Current().clock();
    if (auto* renderer = gameObject()->GetComponent<MeshRenderer>()) {
        float wave = 0.5f + 0.5f * std::sin(kTau * static_cast<float>(clock.time()) / shimmerPeriod + phase_);
        renderer->material().SetColor(Material::kEmissionColor, glm::vec4(shimmer * wave, 1.0f));
    }
    float step = direction_ * driftSpeed * clock.deltaTime();
    for (const auto& fleck : gameObject()->children()) {
        float z = fleck->localPosition.z + step;
        if (z > halfLength) z -= 2.0f * halfLength;
        if (z < -halfLength) z += 2.0f * halfLength;
        fleck->localPosition.z = z;
    }
}

}  // namespace grue
