/*
 * Shows reminders through the desktop's notification service over the D-Bus session bus, using
 * sd-bus. The constructor connects, and bus_ is set only when that succeeds; without a connection
 * Show returns nothing and Close does nothing. Show gives back the number the service assigned,
 * which Close needs to take the reminder down. Calls block their caller until a reply, an error or
 * the timeout.
 */
#include "platform/services/SessionBusNotifier.h"

#include <systemd/sd-bus.h>

#include <cstring>

#include "platform/core/Log.h"

namespace grue {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// A desktop that does not answer soon is not going to: the frame must not hang on it.
constexpr std::uint64_t kCallTimeoutUsec = 2'000'000;
constexpr std::uint8_t kNormalUrgency = 1;
constexpr std::int32_t kServerDefaultExpiry = -1;

// Releases its message on every way out of a function; sd-bus accepts null here, so one that was
// never created does no harm.
struct MessageRef {
    sd_bus_message* m = nullptr;
    ~MessageRef() { sd_bus_message_unref(m); }
};

struct ErrorRef {
    sd_bus_error e = SD_BUS_ERROR_NULL;
    ~ErrorRef() { sd_bus_error_free(&e); }
};

}  // namespace

SessionBusNotifier::SessionBusNotifier(const std::string& address) {
    sd_bus* bus = nullptr;
    int r = 0;
    if (address.empty()) {
        r = sd_bus_open_user(&bus);
    } else if ((r = sd_bus_new(&bus)) >= 0) {
        r = sd_bus_set_address(bus, address.c_str());
        // A connection made from an address must be marked as a bus client before it starts, or it
        // skips the greeting a message bus expects; sd_bus_open_user does this itself.
        if (r >= 0) r = sd_bus_set_bus_client(bus, 1);
        if (r >= 0) r = sd_bus_start(bus);
    }
    if (r < 0) {
        sd_bus_unref(bus);
        // sd-bus returns errors as negative errno values, while strerror wants them positive.
        Fail("no session bus", -r);
        return;
    }
    sd_bus_set_method_call_timeout(bus, kCallTimeoutUsec);
    bus_ = bus;
}

SessionBusNotifier::~SessionBusNotifier() {
    sd_bus_flush_close_unref(bus_);
}

void SessionBusNotifier::Fail(const std::string& what, int error) {
    // Only the first failure is logged, so a desktop without the service does not fill the log
    // with one warning per reminder.
    if (failureLogged_) return;
    failureLogged_ = true;
    Log::Warning("Notifications: " + what + " (" + std::strerror(error) + "); reminders are not shown");
}

std::optional<std::uint32_t> SessionBusNotifier::Show(const ScheduledNotification& n) {
    if (!bus_) return std::nullopt;
    MessageRef call, reply;
    ErrorRef error;
    // Each step runs only if those before it succeeded, so r keeps the first error and one check
    // at the end covers them all.
    int r = sd_bus_message_new_method_call(bus_, &call.m, kService, kPath, kInterface, "Notify");
    // app name, replaces nothing, no icon of the desktop's theme, summary, body, no actions
    if (r >= 0)
        r = sd_bus_message_append(call.m, "susssas", kAppName, 0u, "", n.title.c_str(), n.text.c_str(), 0);
    // Arguments must be appended in signature order: the hints, a dictionary from string to
    // variant, are opened, filled and closed before the expiry can follow.
    if (r >= 0) r = sd_bus_message_open_container(call.m, 'a', "{sv}");
    if (r >= 0) r = sd_bus_message_append(call.m, "{sv}", "urgency", "y", kNormalUrgency);
    if (r >= 0) r = sd_bus_message_append(call.m, "{sv}", "desktop-entry", "s", "grue");
    if (r >= 0) r = sd_bus_message_close_container(call.m);
    if (r >= 0) r = sd_bus_message_append(call.m, "i", kServerDefaultExpiry);
    // The 0 selects the timeout set on the connection, so a silent service holds the caller for
    // about two seconds at most.
    if (r >= 0) r = sd_bus_call(bus_, call.m, 0, &error.e, &reply.m);
    std::uint32_t id = 0;
    if (r >= 0) r = sd_bus_message_read(reply.m, "u", &id);
    if (r < 0) {
        Fail(std::string("the desktop's notification service did not take a reminder") +
                 (error.e.message ? std::string(": ") + error.e.message : std::string()),
             -r);
        return std::nullopt;
    }
    return id;
}

void SessionBusNotifier::Close(std::uint32_t shownId) {
    if (!bus_) return;
    ErrorRef error;
    // A reminder the player has already dismissed is gone: the service's complaint means nothing.
    sd_bus_call_method(bus_, kService, kPath, kInterface, "CloseNotification", &error.e, nullptr, "u",
                       shownId);
}

}  // namespace grue
