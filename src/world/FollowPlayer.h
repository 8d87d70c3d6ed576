#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/Player.h"

namespace grue {

// Keeps the view rig at a fixed offset from the character's model, easing toward it, and on
// narrow screens slides the view sideways near the strip's edge so nothing past it shows.
class FollowPlayer : public Cloneable<FollowPlayer> {
public:
    // The view's lateral half-width, per unit of screen aspect (width / height).
    static constexpr float kViewHalfWidthPerAspect = 6.333f;

    Ref<Player> player;
    glm::vec3 offset{0.0f};   // z is recomputed every frame while the edge shift is on
    float smoothness = 0.0f;  // fraction of the remaining distance covered per frame
    float edgeDis = 0.0f;     // strip centre line to edge; 0 turns the edge shift off
    float shiftDis = 0.0f;    // lateral half-width the view needs on this screen

    void Start() override;
    // After the character has moved this frame.
    void LateUpdate() override;

private:
    static float ViewHalfWidth();
    void ShiftFromEdge(const glm::vec3& modelPosition);
};

}  // namespace grue
