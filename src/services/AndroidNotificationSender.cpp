#include "services/AndroidNotificationSender.h"

#include "platform/core/Log.h"
#include "state/PlayerStatus.h"

namespace grue {

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int day,
                                                 int hour, int minute, int second,
                                                 const std::string& smallIconId,
                                                 const std::string& largeIconId) {
    DateTime fireTime = PlayerStatus::lastLoginBonusDate.AddSeconds(
        ((day * 24.0 + hour) * 60.0 + minute) * 60.0 + second);
    Log::Message("Reminder wished for " + fireTime.ToString() + ": " + title + " / " + text + " (" +
                 smallIconId + ", " + largeIconId + ")");
}

}  // namespace grue
