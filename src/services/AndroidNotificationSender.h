#pragma once

#include <string>

namespace grue {

// Where the game asks for a reminder: a local notification `day` days, `hour` hours, `minute`
// minutes and `second` seconds after the stored login bonus time. The desktop's reminders are
// not scheduled yet: the wish is written to the log, so the payout's side of it is in place.
class AndroidNotificationSender {
public:
    static void SendNotification(const std::string& title, const std::string& text, int day, int hour,
                                 int minute, int second, const std::string& smallIconId,
                                 const std::string& largeIconId);

    AndroidNotificationSender() = delete;
};

}  // namespace grue
