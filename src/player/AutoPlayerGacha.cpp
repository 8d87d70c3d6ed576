// The bot in the gacha: it plays the stage as a player does, through the touch screen.
#include "gacha/GachaReda.h"
#include "platform/camera/ScreenRay.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "player/AutoPlayer.h"

namespace grue {
namespace {

// Reda is tapped on his chest, half his height up.
constexpr float kChestHeight = 1.1f;
// Between calls to Reda while he has not yet set off.
constexpr double kCallPause = 0.5;

}  // namespace

void AutoPlayer::PlayGacha(double now) {
    // The advertisement offer: an advertisement when one is ready, else the way home.
    if (PressButton({"AdButton", "AdButtonOff"}, now)) return;
    Engine& engine = Engine::Current();
    GachaReda* reda = engine.FindObjectOfType<GachaReda>();
    if (!reda) return;
    if (reda->status == GachaReda::RedaStatus::Init) {
        Press(TapPoint(), {0.0f, 0.0f});
        nextDecisionTime_ = now + kCallPause;
        return;
    }
    bool waits =
        reda->status == GachaReda::RedaStatus::Idle && reda->gacha && reda->gacha->timelineInitialized;
    const Camera* camera = Camera::main();
    if (!waits || !camera) return;
    glm::vec2 screen(static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
    auto at = WorldToScreenPoint(
        *camera, reda->gameObject()->position() + glm::vec3(0.0f, kChestHeight, 0.0f), screen);
    if (!at) return;
    Press(*at, {0.0f, 0.0f});
    nextDecisionTime_ = now + kCallPause;
}

}  // namespace grue
