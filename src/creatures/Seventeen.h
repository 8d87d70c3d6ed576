#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenState.h"
#include "world/MovingObject.h"
#include "world/RowObjectKinds.h"

namespace grue {

// The Seventeen walks along its row like the traffic (its object carries a MovingObject), at its
// template's own height and at its own pace. Meeting another Seventeen on the row (its
// `DetectorSeventeen` tells it) it stops, turns about and walks on; the first meeting makes it
// angry for good, and twice as fast. A meeting while it turns queues one more turn; one more
// meeting still starts the turn afresh from the row's heading, so it never leaves its row.
class Seventeen : public Cloneable<Seventeen, OwnHeightWalker> {
public:
    Ref<Animator> animator;  // bools "rotating" and "angry"
    float rotateSec = 0.0f;  // seconds per turn
    TweenPtr tween;          // the running turn, or none
    bool rotateTwice = false;

    void Rotate();
    void BeginMove();

    void Awake() override;

private:
    bool Turning() const { return tween && tween->IsActive(); }
    void SnapToRowHeading();

    Ref<MovingObject> mover_;
};

}  // namespace grue
