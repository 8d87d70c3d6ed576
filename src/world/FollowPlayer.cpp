#include "world/FollowPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// Behind this row the character is falling off the strip and the view lets it go.
constexpr float kFollowMinX = -1.0f;

SceneObject* ModelOf(const Ref<Player>& player) {
    return player ? player->m_transform.get() : nullptr;
}

}  // namespace

float FollowPlayer::ViewHalfWidth() {
    Engine& engine = Engine::Current();
    return kViewHalfWidthPerAspect /
           (static_cast<float>(engine.screenHeight()) / static_cast<float>(engine.screenWidth()));
}

void FollowPlayer::Start() {
    if (SceneObject* model = ModelOf(player)) gameObject()->SetPosition(model->position() + offset);
    if (edgeDis != 0.0f) shiftDis = ViewHalfWidth();
}

void FollowPlayer::LateUpdate() {
    // After death the view stays where it happened.
    if (PlayerStatus::playStatus == PlayStatus::Dead) return;
    SceneObject* model = ModelOf(player);
    if (!model) return;
    glm::vec3 modelPosition = model->position();
    if (edgeDis != 0.0f) ShiftFromEdge(modelPosition);
    if (modelPosition.x <= kFollowMinX) return;
    // A fixed fraction per frame, not per second: the ease is part of the feel.
    glm::vec3 p = gameObject()->position();
    glm::vec3 q = modelPosition + offset;
    gameObject()->SetPosition(p + std::clamp(smoothness, 0.0f, 1.0f) * (q - p));
}

// Moves the view back toward the centre line by exactly what would show past the strip's edge.
void FollowPlayer::ShiftFromEdge(const glm::vec3& modelPosition) {
    float needed = ViewHalfWidth();
    if (shiftDis != needed) shiftDis = needed;  // resized or rotated screen
    float room = edgeDis - std::abs(modelPosition.z);
    offset.z = 0.0f;
    if (shiftDis > room) offset.z = modelPosition.z > 0.0f ? -(shiftDis - room) : shiftDis - room;
}

}  // namespace grue
