#pragma once

#include "options/SwitchButton.h"
#include "state/PlayerStatus.h"

namespace grue {

// The post-effects switch.
class EffectsButton : public Cloneable<EffectsButton, SwitchButton> {
public:
    // Stores the flag, then switches the current theme's post effects to follow it.
    void OnClick() override;

protected:
    bool& Option() override { return PlayerStatus::optionData.effect; }
};

}  // namespace grue
