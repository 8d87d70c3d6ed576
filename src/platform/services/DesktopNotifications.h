#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ReminderSchedule.h"

namespace grue {

// What puts a reminder on the desktop's screen.
class ReminderPresenter {
public:
    virtual ~ReminderPresenter() = default;
    // The desktop's number for the shown reminder, or nothing when it could not be shown.
    virtual std::optional<std::uint32_t> Show(const ScheduledNotification& notification) = 0;
    virtual void Close(std::uint32_t shownId) = 0;
};

// What shows the reminders that fall due once the game has quit.
class AfterQuitTimers {
public:
    virtual ~AfterQuitTimers() = default;
    virtual void Arm(const std::vector<ScheduledNotification>& waiting) = 0;
    virtual void DisarmAll() = 0;
};

// The desktop's local notifications: the schedule is one record in the game's store
// (ReminderSchedule); while the game runs, each frame shows the reminders that have fallen due
// (on the engine's wall clock) through the presenter; when the game quits, the timers take over
// what is still waiting, and the next start takes it back. Without a presenter (headless runs)
// due reminders leave the schedule unshown; without timers nothing is shown after quitting.
class DesktopNotifications final : public LocalNotifications, public EngineSystem {
public:
    DesktopNotifications(Engine& engine, std::unique_ptr<ReminderPresenter> presenter,
                         std::unique_ptr<AfterQuitTimers> timers);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllNotifications() override;
    void SendNotification(const ScheduledNotification& notification) override;
    std::vector<ScheduledNotification> Scheduled() const override { return schedule_.scheduled; }

    // Each frame, paused ones too: a minimised game still reminds.
    void Render() override;
    // The game quits: what is still waiting goes to the timers.
    void HandOverToTimers();

private:
    void ShowDue();
    void Save() { schedule_.Write(engine_.store()); }

    Engine& engine_;
    std::unique_ptr<ReminderPresenter> presenter_;
    std::unique_ptr<AfterQuitTimers> timers_;
    ReminderSchedule schedule_;
    bool started_ = false;
};

}  // namespace grue
