// The bot in the gacha: it plays the stage as a player does, through the touch screen. What can be
// tapped in 3D there is Reda: the first tap calls him, and taps once he waits draw; taps while he
// walks or after the draw change nothing.
#include "platform/camera/ScreenRay.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/TapTarget.h"
#include "bot/AutoPlayer.h"

namespace grue {
namespace {

// Between taps on the stage, so that a player's pace is kept.
constexpr double kTapPause = 0.5;

// The middle of the target's collider, where a finger would go.
glm::vec3 TapPointOf(const TapTarget& target) {
    const SceneObject& object = *target.gameObject();
    const Collider* collider = object.GetComponent<Collider>();
    glm::vec3 centre = collider ? collider->center : glm::vec3(0.0f);
    return glm::vec3(object.localToWorldMatrix() * glm::vec4(centre, 1.0f));
}

}  // namespace

void AutoPlayer::PlayGacha(double now) {
    // The advertisement offer: an advertisement when one is ready, else the way home.
    if (PressButton({"AdButton", "AdButtonOff"}, now)) return;
    Engine& engine = Engine::Current();
    const TapTarget* target = engine.FindObjectOfType<TapTarget>();
    const Camera* camera = Camera::main();
    if (!target || !camera) return;
    glm::vec2 screen(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
    auto at = WorldToScreenPoint(*camera, TapPointOf(*target), screen);
    if (!at) return;
    Press(*at, {0.0f, 0.0f});
    nextDecisionTime_ = now + kTapPause;
}

}  // namespace grue
