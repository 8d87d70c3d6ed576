#pragma once

#include "options/SwitchButton.h"
#include "state/PlayerStatus.h"

namespace grue {

// The daily reminder switch: the login bonus schedules its notification only while it is on.
class PushNotificationButton : public Cloneable<PushNotificationButton, SwitchButton> {
protected:
    bool& Option() override { return PlayerStatus::optionData.pushNotification; }
};

}  // namespace grue
