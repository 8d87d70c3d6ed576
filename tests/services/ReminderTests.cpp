/*
 * Follows a daily-bonus reminder from the request to the desktop, with simulated time and a
 * presenter that only takes notes. AndroidNotificationSender works out the time and hands the
 * reminder to the active LocalNotifications, here a DesktopNotifications, which keeps the schedule
 * in the engine's store and shows what falls due as the engine steps. Desktop makes such a service
 * active for its own lifetime, so ending its scope and building another on the same engine plays a
 * restart of the game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/HeadlessReport.h"
#include "platform/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "services/AndroidNotificationSender.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Remembers what it put on screen and what it took down.
class RecordingPresenter final : public ReminderPresenter {
public:
    // Shared with the test, because the presenter itself is handed over to the service and can no
    // longer be reached from here.
    struct Log {
        std::vector<ScheduledNotification> shown;
        std::vector<std::uint32_t> closed;
    };
    explicit RecordingPresenter(std::shared_ptr<Log> log) : log_(std::move(log)) {}
    std::optional<std::uint32_t> Show(const ScheduledNotification& n) override {
        log_->shown.push_back(n);
        // The first id is 101, well away from the reminders' own ids, so a close that used the
        // wrong kind of id would be noticed.
        return static_cast<std::uint32_t>(100 + log_->shown.size());
    }
    void Close(std::uint32_t id) override { log_->closed.push_back(id); }

private:
    std::shared_ptr<Log> log_;
};

const DateTime kCollected = DateTime::FromCivil(2026, 3, 2, 10, 0, 0);

struct Desktop {
    explicit Desktop(testing::TestEngine& t)
        : service(std::make_shared<DesktopNotifications>(
              t.engine(), std::make_unique<RecordingPresenter>(log), nullptr)) {
        LocalNotifications::Activate(service);
    }
    // As a process ends: its service goes with it.
    ~Desktop() {
        // Clears the active service only while it is still this one, so a newer Desktop is not
        // switched off by an older one ending.
        if (LocalNotifications::Active() == service.get()) LocalNotifications::Activate(nullptr);
    }
    // Has to stay above `service`: members are built in this order, and the constructor copies
    // `log` into the presenter while building the service.
    std::shared_ptr<RecordingPresenter::Log> log = std::make_shared<RecordingPresenter::Log>();
    std::shared_ptr<DesktopNotifications> service;
};

// The date is set first because the sender counts from it. With 24 hours, a bonus at 10:00 on 2
// March gives a reminder at 10:00 on 3 March.
void CollectBonus(DateTime at) {
    PlayerStatus::lastLoginBonusDate = at;
    AndroidNotificationSender::SendNotification("title0", "text0", 0, 24, 0, 0, "push_icon_small",
                                                "push_icon_large");
}

std::vector<std::pair<int, DateTime>> IdsAndTimes() {
    std::vector<std::pair<int, DateTime>> out;
    for (const auto& n : LocalNotifications::Active()->Scheduled()) out.emplace_back(n.id, n.fireTime);
    return out;
}

TEST(Reminders, ABonusSchedulesTheNextOneAndFocusSchedulesEveryRequestAgainFromTheLatestDate) {
    testing::TestEngine t(1, kCollected);
    Desktop desktop(t);
    t.Step();
    LogCapture capture;
    CollectBonus(kCollected);
    const DateTime nextDay = DateTime::FromCivil(2026, 3, 3, 10, 0, 0);
    EXPECT_EQ(IdsAndTimes(), (std::vector<std::pair<int, DateTime>>{{1, nextDay}}));
    EXPECT_TRUE(capture.Contains("RegisterNotification:2026/03/03 10:00:00"));
    const ScheduledNotification first = LocalNotifications::Active()->Scheduled().front();
    EXPECT_EQ(first.channelId, "channel_id");
    EXPECT_EQ(first.title, "title0");
    EXPECT_EQ(first.largeIcon, "push_icon_large");
    ASSERT_NE(t->Find("NotificationBehaviour"), nullptr);

    // Coming back into focus sends the request again. The schedule must still hold one entry with
    // id 1, so the new one replaces the old and does not add to it.
    t->SendApplicationFocus(false);
    t->SendApplicationFocus(true);
    EXPECT_EQ(IdsAndTimes(), (std::vector<std::pair<int, DateTime>>{{1, nextDay}}));

    // A second bonus the same process: both requests go out from the new date, numbered in turn.
    const DateTime later = DateTime::FromCivil(2026, 3, 3, 12, 0, 0);
    CollectBonus(later);
    // Both requests now count from 12:00 on 3 March, so both land at 12:00 on 4 March. The first
    // one's earlier time is gone.
    t->SendApplicationFocus(true);
    const DateTime dayAfter = DateTime::FromCivil(2026, 3, 4, 12, 0, 0);
    EXPECT_EQ(IdsAndTimes(), (std::vector<std::pair<int, DateTime>>{{1, dayAfter}, {2, dayAfter}}));
    ASSERT_EQ(AndroidNotificationSender::_notificationInfos->size(), 2u);

    auto report = BuildReport(t.engine(), {});
    ASSERT_EQ(report["notifications"].size(), 2u);
    EXPECT_EQ(report["notifications"][0]["fireTime"], "2026-03-04 12:00:00");
    EXPECT_EQ(report["notifications"][0]["title"], "title0");
}

TEST(Reminders, ATimeAlreadyPastIsNeverScheduledSoReturningFocusShowsNothing) {
    testing::TestEngine t(1, kCollected);
    Desktop desktop(t);
    t.Step();
    LogCapture capture;
    // 25 hours before 10:00 on 2 March is 9:00 on 1 March; 24 hours later is 9:00 on 2 March, an
    // hour behind the clock.
    CollectBonus(kCollected.AddSeconds(-25 * 3600.0));  // its reminder was due an hour ago
    EXPECT_TRUE(LocalNotifications::Active()->Scheduled().empty());
    EXPECT_TRUE(capture.Contains("Reminder for 2026/03/02 09:00:00 dropped: its time has passed"));
    // Every return of focus sends the stale request again, and the step after it would show the
    // reminder if it had been scheduled.
    for (int i = 0; i < 3; ++i) {
        t->SendApplicationFocus(true);
        t.Step();
    }
    EXPECT_TRUE(desktop.log->shown.empty());
}

TEST(Reminders, NoRequestNoCancel) {
    testing::TestEngine t(1, kCollected);
    Desktop desktop(t);
    ScheduledNotification earlier{
        7, "channel_id", "old", "from before", "", "", kCollected.AddSeconds(3600.0)};
    desktop.service->SendNotification(earlier);
    t->SendApplicationFocus(true);  // before any request: no handler, nothing cancelled
    EXPECT_EQ(t->Find("NotificationBehaviour"), nullptr);
    EXPECT_EQ(desktop.service->Scheduled().size(), 1u);
    CollectBonus(kCollected);  // the first request cancels what earlier processes left
    // One entry, with id 1: the reminder with id 7 was cancelled, not joined by the new one.
    EXPECT_EQ(IdsAndTimes().size(), 1u);
    EXPECT_EQ(IdsAndTimes().front().first, 1);
}

TEST(DesktopReminders, ADueReminderIsShownOnceAndTheScheduleOutlivesTheProcess) {
    testing::TestEngine t(1, kCollected);
    {
        Desktop desktop(t);
        t.Step();
        desktop.service->SendNotification(
            {1, "channel_id", "Bonus", "Come back", "", "", kCollected.AddSeconds(60.0)});
        desktop.service->SendNotification(
            {2, "channel_id", "Later", "", "", "", kCollected.AddSeconds(7200.0)});
        // The reminder is due at 60 seconds. It must still wait after 59, and the next 1.5 carry
        // the clock past it.
        t.StepSeconds(59.0);
        EXPECT_TRUE(desktop.log->shown.empty());
        t.StepSeconds(1.5);
        ASSERT_EQ(desktop.log->shown.size(), 1u);
        EXPECT_EQ(desktop.log->shown[0].title, "Bonus");
        // More steps after the due time must not show it a second time.
        t.StepSeconds(10.0);
        EXPECT_EQ(desktop.log->shown.size(), 1u);

        // Cancelling takes down what is on screen and what waits.
        desktop.service->SendNotification({3, "channel_id", "x", "", "", "", kCollected.AddSeconds(9000.0)});
        desktop.service->CancelAllNotifications();
        // The id is the presenter's 101, not the reminder's 1. Reminders 2 and 3 were still
        // waiting, so there was nothing of theirs on screen to close.
        EXPECT_EQ(desktop.log->closed, (std::vector<std::uint32_t>{101}));
        EXPECT_TRUE(desktop.service->Scheduled().empty());
        desktop.service->SendNotification(
            {4, "channel_id", "Kept", "", "", "", kCollected.AddSeconds(3600.0)});
    }
    // The next process finds it in the store; one due while the game was closed is dropped.
    Desktop again(t);
    // The store belongs to `t`, which outlives the inner scope, so what was scheduled after the
    // cancel is found again.
    ASSERT_EQ(again.service->Scheduled().size(), 1u);
    EXPECT_EQ(again.service->Scheduled()[0].title, "Kept");
    // Jumps two hours at once, far beyond the due time of one hour. Unlike the reminder that was
    // half a second late above, this one leaves the schedule without being shown.
    t.clock().AddPendingTime(2 * 3600.0);
    t.Step(2);
    EXPECT_TRUE(again.service->Scheduled().empty());
    EXPECT_TRUE(again.log->shown.empty());
}

TEST(DesktopReminders, AnUnreadableScheduleStartsEmpty) {
    testing::TestEngine t;
    // The text is stored and the log capture opened before the service exists, so the single line
    // expected covers both building it and asking for its schedule.
    t.store().Set(ReminderSchedule::kKey, "{not json");
    LogCapture capture;
    Desktop desktop(t);
    EXPECT_TRUE(desktop.service->Scheduled().empty());
    EXPECT_EQ(capture.lines().size(), 1u);
}

}  // namespace
}  // namespace grue
