#pragma once

#include "platform/core/Component.h"

namespace grue {

// A node whose alpha multiplies everything drawn under it; also the switch for the touches of
// its whole subtree.
class TransparencyGroup : public Cloneable<TransparencyGroup> {
public:
    float alpha = 1.0f;
    // Off: the buttons, sliders and carousels under it ignore touches (they still hide what lies
    // behind them).
    bool interactable = true;
    // While the subtree is fully transparent, it catches no touches: an invisible menu neither
    // clicks nor stops touches from reaching what lies behind it. Off: it keeps catching them.
    bool blocksRaycasts = true;
};

}  // namespace grue
