#include "platform/services/DesktopNotifications.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace grue {
namespace {

// Enough to take down what a player could still have on screen; older numbers are long gone.
constexpr std::size_t kRememberedShown = 16;

}  // namespace

DesktopNotifications::DesktopNotifications(Engine& engine, std::unique_ptr<ReminderPresenter> presenter,
                                           std::unique_ptr<AfterQuitTimers> timers)
    : engine_(engine),
      presenter_(std::move(presenter)),
      timers_(std::move(timers)),
      schedule_(ReminderSchedule::Read(engine.store())) {
    // The game shows its own reminders while it runs.
    if (timers_) timers_->DisarmAll();
    engine_.AddSystem(this);
}

DesktopNotifications::~DesktopNotifications() {
    engine_.RemoveSystem(this);
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The desktop has no channels to set up: every reminder goes out under the game's name.
}

void DesktopNotifications::CancelAllNotifications() {
    if (presenter_) {
        for (std::uint32_t id : schedule_.shown) presenter_->Close(id);
    }
    schedule_.scheduled.clear();
    schedule_.shown.clear();
    Save();
}

void DesktopNotifications::SendNotification(const ScheduledNotification& notification) {
    auto& list = schedule_.scheduled;
    auto at = std::upper_bound(list.begin(), list.end(), notification,
                               [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    list.insert(at, notification);
    Save();
}

void DesktopNotifications::Render() {
    if (!started_) {
        started_ = true;
        // Reminders that fell due while the game was closed were the timers' to show; the player
        // is back in the game, so they are not shown now.
        DateTime now = engine_.clock().Now();
        auto& list = schedule_.scheduled;
        auto firstWaiting =
            std::find_if(list.begin(), list.end(), [&](const auto& n) { return n.fireTime > now; });
        if (firstWaiting != list.begin()) {
            list.erase(list.begin(), firstWaiting);
            Save();
        }
        return;
    }
    ShowDue();
}

void DesktopNotifications::ShowDue() {
    DateTime now = engine_.clock().Now();
    auto& list = schedule_.scheduled;
    if (list.empty() || list.front().fireTime > now) return;
    while (!list.empty() && list.front().fireTime <= now) {
        ScheduledNotification due = list.front();
        list.erase(list.begin());
        if (!presenter_) continue;
        if (auto id = presenter_->Show(due)) schedule_.shown.push_back(*id);
    }
    if (schedule_.shown.size() > kRememberedShown) {
        schedule_.shown.erase(schedule_.shown.begin(), schedule_.shown.end() - kRememberedShown);
    }
    Save();
}

void DesktopNotifications::HandOverToTimers() {
    if (timers_ && !schedule_.scheduled.empty()) timers_->Arm(schedule_.scheduled);
}

}  // namespace grue
