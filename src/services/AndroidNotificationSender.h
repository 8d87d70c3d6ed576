#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/NotificationInfo.h"

namespace grue {

// Schedules the login-bonus reminders with the device's local-notification service, on one
// channel. Every request of the process is remembered and, whenever the game regains focus, all of
// them are scheduled again from the latest login-bonus date (NotificationSender hears the focus).
class AndroidNotificationSender {
public:
    static constexpr const char* kChannelId = "channel_id";
    static constexpr const char* kChannelName = "Default Channel";
    static constexpr const char* kChannelDescription = "Generic notifications";
    static constexpr const char* kBehaviourName = "NotificationBehaviour";

    static inline bool _isInitialized = false;
    static inline std::optional<std::vector<NotificationInfo>> _notificationInfos;
    static inline int _notificationId = 1;

    static void SendNotification(const std::string& title, const std::string& text, int day, int hour,
                                 int minute, int second, const std::string& smallIconId,
                                 const std::string& largeIconId);
    static void SendNotification(const NotificationInfo& notificationInfo);
    static void Init();
    static void ResetNotificationChannel();
    static void ReSendNotification();

    AndroidNotificationSender() = delete;
};

}  // namespace grue
