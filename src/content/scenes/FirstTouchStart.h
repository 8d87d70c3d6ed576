#pragma once

#include "platform/core/Component.h"

namespace grue {

// Stands in for the home screen until it arrives: the play scene opens at Home, and the first
// touch (or key) outside the interface starts the run, as the home screen's touch will.
class FirstTouchStart : public Cloneable<FirstTouchStart> {
public:
    void Start() override;
    void Update() override;
};

}  // namespace grue
