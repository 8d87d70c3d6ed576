#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/services/LocalNotifications.h"

namespace grue {

class KeyValueStore;

// The desktop's notification schedule, one JSON record in the game's store under "NOTIFICATIONS":
// the reminders waiting ("scheduled": id, channel, title, text, icons, fireTime as
// "yyyy-MM-dd HH:mm:ss" local time) and the desktop's numbers of those already on screen
// ("shown"), so that a cancel can take them down again. A record that cannot be read is empty.
struct ReminderSchedule {
    static constexpr std::string_view kKey = "NOTIFICATIONS";
    static constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";

    std::vector<ScheduledNotification> scheduled;  // earliest first
    std::vector<std::uint32_t> shown;

    static ReminderSchedule Read(const KeyValueStore& store);
    void Write(KeyValueStore& store) const;
};

}  // namespace grue
