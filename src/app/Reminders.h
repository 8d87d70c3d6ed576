#pragma once

#include <string>

namespace grue {

class KeyValueStore;

// --notifications: one line per waiting reminder, "ID<TAB>yyyy-MM-dd HH:mm:ss<TAB>TITLE<TAB>TEXT",
// earliest first; control characters in stored text are shown as spaces, so a record cannot
// drive the terminal.
int ListNotifications(const KeyValueStore& store);

// --show-reminder: what a reminder timer runs after the game has quit.
int ShowReminder(const std::string& title, const std::string& text);

}  // namespace grue
