/*
 * Serves two command-line requests without starting an engine: listing the stored reminders and
 * showing one at once.
 */
#include "app/Reminders.h"

#include <cstdio>

#include "platform/services/ReminderSchedule.h"
#include "platform/services/SessionBusNotifier.h"

namespace grue {
namespace {

// A tab or line break inside a title would split the row. The unsigned cast keeps bytes from 0x80
// up, such as UTF-8 letters, from comparing as negative and being blanked.
std::string Printable(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    }
    return text;
}

}  // namespace

int ListNotifications(const KeyValueStore& store) {
    for (const ScheduledNotification& n : ReminderSchedule::Read(store).scheduled) {
        std::printf("%d\t%s\t%s\t%s\n", n.id, n.fireTime.Format(ReminderSchedule::kTimeFormat).c_str(),
                    Printable(n.title).c_str(), Printable(n.text).c_str());
    }
    return 0;
}

int ShowReminder(const std::string& title, const std::string& text) {
    SessionBusNotifier notifier;
    ScheduledNotification n;
    n.title = title;
    n.text = text;
    return notifier.Show(n) ? 0 : 1;
}

}  // namespace grue
