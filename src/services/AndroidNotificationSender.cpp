/*
 * Remembers each reminder request and schedules it at a time computed from its day and clock
 * fields. The first request runs Init, which clears old notifications, registers the channel and
 * creates the object carrying NotificationSender. ReSendNotification later cancels everything and
 * schedules the remembered list again, with ids counted from 1.
 */
#include "services/AndroidNotificationSender.h"

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"
#include "services/NotificationSender.h"

namespace grue {
namespace {

const GlobalReset reset([] {
    AndroidNotificationSender::_isInitialized = false;
    AndroidNotificationSender::_notificationInfos.reset();
    AndroidNotificationSender::_notificationId = 1;
});

}  // namespace

void AndroidNotificationSender::SendNotification(const std::string& title, const std::string& text, int day,
                                                 int hour, int minute, int second,
                                                 const std::string& smallIconId,
                                                 const std::string& largeIconId) {
    // Has to come first: it creates the list that the next lines append to, and its channel reset
    // would cancel anything scheduled before it.
    Init();
    NotificationInfo info{title, text, day, hour, minute, second, smallIconId, largeIconId};
    // Remembered even if its time has already passed, because a later resend computes the time
    // afresh and may then find it in the future.
    _notificationInfos->push_back(info);
    SendNotification(info);
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& notificationInfo) {
    DateTime fireTime = NotificationSender::GetNotificationTime(notificationInfo);
    // A reminder whose time has passed would be shown at once, and again at every return of focus
    // after it: it is not scheduled.
    if (fireTime <= Engine::Current().clock().Now()) {
        Log::Message("Reminder for " + fireTime.ToString() + " dropped: its time has passed");
        return;
    }
    if (LocalNotifications* service = LocalNotifications::Active()) {
        ScheduledNotification n;
        n.id = _notificationId;
        n.channelId = kChannelId;
        n.title = notificationInfo.title;
        n.text = notificationInfo.text;
        n.smallIcon = notificationInfo.smallIcon;
        n.largeIcon = notificationInfo.largeIcon;
        n.fireTime = fireTime;
        service->SendNotification(n);
    }
    // Each scheduled reminder gets its own id: 1, 2, 3 within one round. A dropped reminder
    // returns earlier and uses none.
    ++_notificationId;
}

void AndroidNotificationSender::Init() {
    if (_isInitialized) return;
    _notificationInfos.emplace();
    ResetNotificationChannel();
    Engine& engine = Engine::Current();
    SceneObject* behaviour = engine.CreateObject(kBehaviourName);
    behaviour->AddComponent<NotificationSender>();
    // Keeps the object across scene loads. Init runs only once, so nothing would create it again.
    engine.DontDestroyOnLoad(behaviour);
    _isInitialized = true;
}

void AndroidNotificationSender::ResetNotificationChannel() {
    // Numbering can restart because the notifications holding the old ids are cancelled below.
    _notificationId = 1;
    if (LocalNotifications* service = LocalNotifications::Active()) {
        service->CancelAllNotifications();
        service->RegisterChannel({kChannelId, kChannelName, kChannelDescription});
    }
}

void AndroidNotificationSender::ReSendNotification() {
    if (!_isInitialized || !_notificationInfos || _notificationInfos->empty()) return;
    ResetNotificationChannel();
    // Uses the overload that only schedules. The one taking separate fields would append to the
    // list while this loop walks it.
    for (const NotificationInfo& info : *_notificationInfos) SendNotification(info);
}

}  // namespace grue
