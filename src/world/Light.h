#pragma once

#include "platform/core/Component.h"

namespace grue {

// A light of the scene as the game logic sets it: how bright it shines. The renderer reads it.
class Light : public Cloneable<Light> {
public:
    float intensity = 1.0f;
};

}  // namespace grue
