#pragma once

#include "platform/core/Component.h"

namespace grue {

// The death menu's way into the next run, behind the movie transition. With a chance it first
// shows an interstitial advertisement and then turns into the bonus-stage restart button; the
// bonus-stage button itself starts a bonus run.
class RestartButton : public Cloneable<RestartButton> {
public:
    bool bonusMode = false;
    float adProb = 0.0f;
    bool clicked = false;

    void OnClick();
    void Update() override;
};

}  // namespace grue
