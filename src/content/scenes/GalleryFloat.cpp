/*
 * Bobs the first child of a float on a sine wave and builds the raft it moves. Update takes child
 * 0 as the carrier, so MakeGalleryFloat gives the root that child alone, and whatever should ride
 * along has to hang from it.
 */
#include "content/scenes/GalleryFloat.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"

namespace grue {
namespace {

const glm::vec4 kRaft{0.93f, 0.78f, 0.52f, 1.0f};
const glm::vec4 kRaftRim{0.66f, 0.46f, 0.3f, 1.0f};

}  // namespace

void GalleryFloat::Update() {
    if (gameObject()->childCount() == 0) return;
    float time = static_cast<float>(Engine::Current().clock().time());
    // With the defaults, a float at x = 4 lags one at x = 0 by 4 * 0.45 = 1.8 radians, about 0.69
    // s of the 2.4 s bob. The period divides, so it must not be zero.
    float phase =
        2.0f * std::numbers::pi_v<float> * time / period - phasePerUnit * gameObject()->position().x;
    SceneObject* carrier = gameObject()->GetChild(0);
    carrier->localPosition = glm::vec3(0.0f, height * std::sin(phase), 0.0f);
    // The tilt follows the cosine: largest as the float passes its rest height, zero at the top
    // and bottom.
    carrier->SetLocalEulerAngles({rock * std::cos(phase), 0.0f, 0.0f});
}

std::shared_ptr<SceneObject> MakeGalleryFloat() {
    auto root = SceneObject::Create("Float");
    root->AddComponent<GalleryFloat>();
    auto carrier = SceneObject::Create("Carrier");
    carrier->SetParent(root.get(), false);
    auto rim = SceneObject::Create("Rim");
    rim->AddComponent<MeshRenderer>(MeshShapes::Cylinder(0.72f, 0.12f, 10, kRaftRim), Material());
    rim->localPosition = glm::vec3(0.0f, -0.12f, 0.0f);
    rim->SetParent(carrier.get(), false);
    auto top = SceneObject::Create("Top");
    top->AddComponent<MeshRenderer>(MeshShapes::Cylinder(0.62f, 0.06f, 10, kRaft), Material());
    top->SetParent(carrier.get(), false);
    return root;
}

}  // namespace grue
