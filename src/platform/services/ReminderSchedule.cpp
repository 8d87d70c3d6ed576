/*
 * Turns the notification schedule into one JSON record and back. Write stores both lists whole,
 * replacing the previous record; Read rebuilds them through FromJson and puts the reminders in
 * order of time. A failure anywhere in parsing surfaces as an exception that Read turns into an
 * empty schedule.
 */
#include "platform/services/ReminderSchedule.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace grue {
namespace {

nlohmann::ordered_json ToJson(const ScheduledNotification& n) {
    return {{"id", n.id},
            {"channelId", n.channelId},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime.Format(ReminderSchedule::kTimeFormat)}};
}

ScheduledNotification FromJson(const nlohmann::json& j) {
    ScheduledNotification n;
    // The id, title, text and fireTime must be present, as at() throws without them; the channel
    // and icons fall back to empty strings.
    n.id = j.at("id").get<int>();
    n.channelId = j.value("channelId", "");
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    auto time = DateTime::ParseExact(j.at("fireTime").get<std::string>(), ReminderSchedule::kTimeFormat);
    if (!time) throw std::invalid_argument("bad fireTime");
    n.fireTime = *time;
    return n;
}

}  // namespace

ReminderSchedule ReminderSchedule::Read(const KeyValueStore& store) {
    ReminderSchedule schedule;
    auto text = store.Get(kKey);
    if (!text) return schedule;
    try {
        auto j = nlohmann::json::parse(*text);
        for (const auto& n : j.at("scheduled")) schedule.scheduled.push_back(FromJson(n));
        schedule.shown = j.value("shown", std::vector<std::uint32_t>{});
    } catch (const std::exception& e) {
        Log::Warning(std::string("Notifications: the schedule cannot be read, starting empty: ") + e.what());
        // Returns a new schedule, not the local one, which may already hold the reminders read
        // before the bad one.
        return {};
    }
    // Write keeps whatever order the list has, so the order is restored here; reminders due at the
    // same second keep their stored order.
    std::stable_sort(schedule.scheduled.begin(), schedule.scheduled.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return schedule;
}

void ReminderSchedule::Write(KeyValueStore& store) const {
    nlohmann::ordered_json j;
    // Set even when nothing is waiting: Read requires the "scheduled" key, and without it would
    // also give up the "shown" numbers.
    j["scheduled"] = nlohmann::ordered_json::array();
    for (const auto& n : scheduled) j["scheduled"].push_back(ToJson(n));
    j["shown"] = shown;
    store.Set(kKey, j.dump());
}

}  // namespace grue
