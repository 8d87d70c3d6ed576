#pragma once

#include "platform/core/Component.h"

namespace grue {

// The death menu's way into the gacha: the ordinary draw, or the special one.
class GachaButton : public Cloneable<GachaButton> {
public:
    bool specialGacha = false;

    void OnClick();
};

}  // namespace grue
