#pragma once

#include <memory>
#include <string>

#include "platform/services/DesktopNotifications.h"

struct sd_bus;

namespace grue {

// Shows reminders through the desktop's notification service (org.freedesktop.Notifications on
// the session bus). Without a bus, or without a service on it, nothing is shown and the game goes
// on; the first failure is logged, the later ones are not.
class SessionBusNotifier final : public ReminderPresenter {
public:
    static constexpr const char* kAppName = "Grue";

    // The user's session bus, or the bus at `address` (a test's private one).
    explicit SessionBusNotifier(const std::string& address = "");
    ~SessionBusNotifier() override;
    SessionBusNotifier(const SessionBusNotifier&) = delete;
    SessionBusNotifier& operator=(const SessionBusNotifier&) = delete;

    bool connected() const { return bus_ != nullptr; }
    std::optional<std::uint32_t> Show(const ScheduledNotification& notification) override;
    void Close(std::uint32_t shownId) override;

private:
    void Fail(const std::string& what, int error);

    sd_bus* bus_ = nullptr;
    bool failureLogged_ = false;
};

}  // namespace grue
