#include "creatures/Seventeen.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "world/MovingObject.h"

namespace grue {
namespace {

// Anger doubles the pace, once in a Seventeen's life.
constexpr float kAngrySpeedFactor = 2.0f;

}  // namespace

void Seventeen::Awake() {
    mover_ = gameObject()->GetComponent<MovingObject>();
}

void Seventeen::Rotate() {
    if (Turning() && !rotateTwice) {
        // Met again while turning: the turn ends in a second one instead of the walk.
        tween->OnComplete([self = Ref<Seventeen>(this)] {
            if (self) self->Rotate();
        });
        rotateTwice = true;
        return;
    }
    // A third meeting while turning: a turn from a slanted heading would end slanted and walk the
    // Seventeen off its row, so the running turn gives way to the row's heading first.
    if (Turning()) SnapToRowHeading();
    if (mover_) mover_->isMoving = false;
    rotateTwice = false;
    if (animator) {
        animator->SetBool("rotating", true);
        if (!animator->GetBool("angry")) {
            animator->SetBool("angry", true);
            if (mover_) mover_->speed *= kAngrySpeedFactor;
        }
    }
    // q.y is 0 facing +z and ±1 facing -z: half a turn on from either.
    float qy = gameObject()->localRotation.y;
    tween = Tween::LocalRotate(gameObject(), glm::vec3(0.0f, qy * 180.0f + 180.0f, 0.0f), rotateSec)
                ->OnComplete([self = Ref<Seventeen>(this)] {
                    if (self) self->BeginMove();
                });
}

void Seventeen::BeginMove() {
    if (mover_) mover_->isMoving = true;
    if (animator) animator->SetBool("rotating", false);
    tween.reset();
}

// The row runs along z: the Seventeen faces +z or -z, whichever the turn was nearer.
void Seventeen::SnapToRowHeading() {
    tween->Kill();
    SceneObject& self = *gameObject();
    bool towardsPlusZ = self.forward().z >= 0.0f;
    self.localRotation = towardsPlusZ ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : glm::quat(0.0f, 0.0f, 1.0f, 0.0f);
}

}  // namespace grue
