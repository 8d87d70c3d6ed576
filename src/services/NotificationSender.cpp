/*
 * Works out when a reminder is due and has the reminders sent again when the game regains focus.
 */
#include "services/NotificationSender.h"

#include "platform/core/Log.h"
#include "services/AndroidNotificationSender.h"
#include "state/PlayerStatus.h"

namespace grue {

DateTime NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    // One day, two hours and 30 seconds make 93630. Starting in double keeps large day counts from
    // overflowing 32-bit arithmetic.
    double seconds =
        ((static_cast<double>(info.day) * 24.0 + info.hour) * 60.0 + info.minute) * 60.0 + info.second;
    DateTime time = PlayerStatus::lastLoginBonusDate.AddSeconds(seconds);
    Log::Message("RegisterNotification:" + time.ToString());
    return time;
}

void NotificationSender::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) AndroidNotificationSender::ReSendNotification();
}

}  // namespace grue
