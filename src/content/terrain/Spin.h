#pragma once

#include "platform/core/Component.h"

namespace grue {

// Turns its object about the up axis, so pickups and magic circles catch the eye.
class Spin : public Cloneable<Spin> {
public:
    float degreesPerSecond = 90.0f;

    void Update() override;
};

}  // namespace grue
