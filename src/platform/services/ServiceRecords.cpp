/*
 * Reads and writes leaderboards and achievements as JSON text, one store key per record. Reads go
 * through Load, which parses the text and hands it to a reader that checks every field it uses; a
 * reader refuses a record by returning nullopt. Writes first load the old record again to learn
 * whether it was unreadable, and Store then puts such text aside before replacing it. Callers thus
 * get an empty or fresh value for a bad record, while its text outlives the next write.
 */
#include "platform/services/ServiceRecords.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/KeyValueStore.h"

namespace grue {
namespace {

using Json = nlohmann::json;

std::string Key(std::string_view prefix, std::string_view id) {
    return std::string(prefix) + std::string(id);
}

template <class T>
struct Loaded {
    std::optional<T> record;  // absent when there is no record or it cannot be read
    // Tells a bad record from a missing one: both leave the record absent, but only a bad one has
    // text worth putting aside.
    bool unreadable = false;
};

template <class T, class Read>
Loaded<T> Load(const KeyValueStore& store, const std::string& key, Read read) {
    std::optional<std::string> text = store.Get(key);
    if (!text) return {};
    // The false turns exceptions off, so malformed text comes back as a discarded value and is
    // handled like a record of the wrong shape.
    Json json = Json::parse(*text, nullptr, false);
    std::optional<T> record = json.is_discarded() ? std::nullopt : read(json);
    if (!record) Log::Warning("Unreadable game services record " + key);
    // The members are initialized in order, and a moved-from optional still counts as holding a
    // value, so !record still tells whether the read succeeded.
    return {std::move(record), !record};
}

void Store(KeyValueStore& store, const std::string& key, const Json& json, bool unreadable) {
    // The copy must come before the Set below, which destroys the old text.
    if (unreadable) store.Set(key + std::string(ServiceRecords::kUnreadableSuffix), store.GetString(key));
    store.Set(key, json.dump());
}

bool FitsScore(const Json& element) {
    // Unsigned values are tested first because is_number_integer accepts them too.
    // 9223372036854775808, one above the int64 maximum, is refused here instead of wrapping to a
    // negative score; a fraction such as 12.5 fails both tests.
    if (element.is_number_unsigned()) {
        return element.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    }
    return element.is_number_integer();
}

std::optional<LeaderboardScore> ScoreFromJson(const Json& element) {
    if (FitsScore(element)) return LeaderboardScore{element.get<std::int64_t>(), {}};
    if (!element.is_object()) return std::nullopt;
    auto score = element.find("score");
    auto date = element.find("date");
    if (score == element.end() || !FitsScore(*score)) return std::nullopt;
    // A missing date is allowed and reads as empty, but one of another type makes the record
    // unreadable.
    if (date != element.end() && !date->is_string()) return std::nullopt;
    return LeaderboardScore{score->get<std::int64_t>(), date == element.end() ? "" : date->get<std::string>()};
}

std::optional<std::vector<LeaderboardScore>> ScoresFromJson(const Json& json) {
    if (!json.is_array()) return std::nullopt;
    std::vector<LeaderboardScore> scores;
    for (const Json& element : json) {
        std::optional<LeaderboardScore> score = ScoreFromJson(element);
        // One bad element refuses the whole list. Skipping it would make the record look readable,
        // and the next write would lose that element without keeping a copy.
        if (!score) return std::nullopt;
        scores.push_back(std::move(*score));
    }
    // A hand-edited list still comes out best first.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const LeaderboardScore& a, const LeaderboardScore& b) { return a.score > b.score; });
    return scores;
}

// The id comes from the key, as the JSON does not hold it. The returned function keeps only a
// view, so the id's characters must outlive it.
auto AchievementReader(std::string_view id) {
    return [id](const Json& json) -> std::optional<AchievementState> {
        if (!json.is_object()) return std::nullopt;
        AchievementState state;
        state.id = std::string(id);
        for (auto [name, flag] :
             {std::pair{"unlocked", &state.unlocked}, std::pair{"revealed", &state.revealed}}) {
            auto it = json.find(name);
            // A missing flag keeps its default; one that is not a boolean refuses the record.
            if (it == json.end()) continue;
            if (!it->is_boolean()) return std::nullopt;
            *flag = it->get<bool>();
        }
        auto percent = json.find("percentCompleted");
        if (percent != json.end()) {
            if (!percent->is_number()) return std::nullopt;
            // An out-of-range number is pulled in, not refused: 140 reads as 100.
            state.percentCompleted = std::clamp(percent->get<double>(), 0.0, 100.0);
        }
        return state;
    };
}

}  // namespace

std::vector<LeaderboardScore> ServiceRecords::ReadScores(const KeyValueStore& store,
                                                         std::string_view leaderboardId) {
    auto loaded =
        Load<std::vector<LeaderboardScore>>(store, Key(kLeaderboardPrefix, leaderboardId), ScoresFromJson);
    return loaded.record.value_or(std::vector<LeaderboardScore>{});
}

void ServiceRecords::WriteScores(KeyValueStore& store, std::string_view leaderboardId,
                                 const std::vector<LeaderboardScore>& scoresBestFirst) {
    std::string key = Key(kLeaderboardPrefix, leaderboardId);
    // Checked afresh at each write, so a caller need not remember whether its earlier read failed.
    bool unreadable = Load<std::vector<LeaderboardScore>>(store, key, ScoresFromJson).unreadable;
    Json json = Json::array();
    for (const LeaderboardScore& s : scoresBestFirst) json.push_back({{"score", s.score}, {"date", s.date}});
    Store(store, key, json, unreadable);
}

AchievementState ServiceRecords::ReadAchievement(const KeyValueStore& store, std::string_view achievementId) {
    auto loaded = Load<AchievementState>(store, Key(kAchievementPrefix, achievementId),
                                         AchievementReader(achievementId));
    if (loaded.record) return *loaded.record;
    AchievementState fresh;
    fresh.id = std::string(achievementId);
    return fresh;
}

void ServiceRecords::WriteAchievement(KeyValueStore& store, const AchievementState& state) {
    std::string key = Key(kAchievementPrefix, state.id);
    bool unreadable = Load<AchievementState>(store, key, AchievementReader(state.id)).unreadable;
    Json json = {{"unlocked", state.unlocked},
                 {"revealed", state.revealed},
                 {"percentCompleted", state.percentCompleted}};
    Store(store, key, json, unreadable);
}

std::vector<AchievementState> ServiceRecords::ReadAchievements(const KeyValueStore& store) {
    std::vector<AchievementState> states;
    for (const std::string& key : store.Keys()) {
        std::string_view name(key);
        // Copies put aside share the achievement prefix: without this test
        // "ACHIEVEMENT.first.unreadable" would be listed as an achievement called
        // "first.unreadable".
        bool aside = name.size() >= kUnreadableSuffix.size() &&
                     name.substr(name.size() - kUnreadableSuffix.size()) == kUnreadableSuffix;
        if (name.rfind(kAchievementPrefix, 0) != 0 || aside) continue;
        // The rest of the key after the prefix is the id. An unreadable record is still listed, in
        // its fresh state.
        states.push_back(ReadAchievement(store, name.substr(kAchievementPrefix.size())));
    }
    return states;
}

}  // namespace grue
