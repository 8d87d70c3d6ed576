#pragma once

#include "options/SwitchButton.h"
#include "state/PlayerStatus.h"

namespace grue {

// The screenshot switch: deaths leave pictures in the album only while it is on.
class ScreenshotButton : public Cloneable<ScreenshotButton, SwitchButton> {
protected:
    bool& Option() override { return PlayerStatus::optionData.screenshot; }
};

}  // namespace grue
