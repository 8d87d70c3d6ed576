#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/ActiveService.h"
#include "platform/core/DateTime.h"

namespace grue {

// A channel as a phone's notification service knows it; the desktop keeps only its identity.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

// One notification handed to the service to show at a local time.
struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;

    bool operator==(const ScheduledNotification&) const = default;
};

// The device's local-notification service as the game sees it. A mobile SDK would sit behind
// this; the desktop has DesktopNotifications. Results are fire-and-forget, as the game expects.
class LocalNotifications : public ActiveService<LocalNotifications> {
public:
    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Every notification of this application: those waiting and those already on screen.
    virtual void CancelAllNotifications() = 0;
    virtual void SendNotification(const ScheduledNotification& notification) = 0;
    // What is waiting to be shown, earliest first.
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
};

}  // namespace grue
