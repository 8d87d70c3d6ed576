#pragma once

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "services/NotificationInfo.h"

namespace grue {

// Hears the game's focus for AndroidNotificationSender: a return to the game schedules every
// remembered reminder again, from the latest login-bonus date.
class NotificationSender : public Cloneable<NotificationSender> {
public:
    // The latest login-bonus date plus the request's days, hours, minutes and seconds.
    static DateTime GetNotificationTime(const NotificationInfo& notificationInfo);

    void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace grue
