/*
 * Gathers what a headless run leaves behind into one JSON object and writes it out. Many values
 * come from process-wide state such as PlayerStatus, Gacha, Log and the Instance pointers, not
 * from the arguments, so BuildReport has to run while the game's objects still exist. RunHeadless
 * calls it after the quit step and before its GameHost is destroyed. ordered_json keeps the
 * members in the order they are added here.
 */
#include "app/HeadlessReport.h"

#include <cstdio>
#include <fstream>

#include "effects/CustomPostProcessPass.h"
#include "gacha/Gacha.h"
#include "platform/core/Engine.h"
#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/ReminderSchedule.h"
#include "player/PlaySceneUIManager.h"
#include "services/AchievementHandles.h"
#include "services/Achievements.h"
#include "state/PlayerProfile.h"
#include "state/PlayerStatus.h"
#include "state/ScreenShot.h"

namespace grue {
namespace {

constexpr std::size_t kReportedLogLines = 50;

// Reads the counters through member pointers so that one lambda handles a missing profile: without
// an Instance every counter is 0, and the keys are still there for a reader.
nlohmann::ordered_json Deaths() {
    nlohmann::ordered_json deaths = nlohmann::ordered_json::object();
    const PlayerProfile* p = PlayerProfile::Instance;
    auto count = [&](int (PlayerProfile::*counter)() const) { return p ? (p->*counter)() : 0; };
    deaths["accidentDeathCount"] = count(&PlayerProfile::AccidentDeathCount);
    deaths["flattenedDeathCount"] = count(&PlayerProfile::FlattenedDeathCount);
    // The key repeats the getter's spelling, and changing it would break the promise of stable
    // member names.
    deaths["drowneddDeathCount"] = count(&PlayerProfile::DrowneddDeathCount);
    deaths["bombDeathCount"] = count(&PlayerProfile::BombDeathCount);
    deaths["fallenDeathCount"] = count(&PlayerProfile::FallenDeathCount);
    deaths["burnedDeathCount"] = count(&PlayerProfile::BurnedDeathCount);
    deaths["mysteriousDeathCount"] = count(&PlayerProfile::MysteriousDeathCount);
    return deaths;
}

// As the platform knows them at the end of the run, in the achievements screen's order.
nlohmann::ordered_json AchievementList() {
    auto list = nlohmann::ordered_json::array();
    for (const AchievementDefinition& a : Achievements::All()) {
        // The definitions set the order and the names, and the state is looked up by name for each
        // of them.
        const AchievementState& state = AchievementHandles::Get(a.name);
        list.push_back({{"name", a.name}, {"unlocked", state.unlocked}, {"progress", state.percentCompleted}});
    }
    return list;
}

// The reminders waiting to be shown, earliest first.
nlohmann::ordered_json Notifications() {
    auto list = nlohmann::ordered_json::array();
    // With no active service the list is empty, not missing. A headless host does activate one,
    // which keeps the schedule without showing it.
    if (const LocalNotifications* service = LocalNotifications::Active()) {
        for (const ScheduledNotification& n : service->Scheduled()) {
            list.push_back({{"id", n.id},
                            {"fireTime", n.fireTime.Format(ReminderSchedule::kTimeFormat)},
                            {"title", n.title},
                            {"text", n.text}});
        }
    }
    return list;
}

}  // namespace

// Takes scene and clock-independent facts from its arguments and the rest from global state,
// without changing either. Absent objects become zeros, empty arrays or null, so the set of
// top-level members is the same for every run.
nlohmann::ordered_json BuildReport(Engine& engine, const RunFacts& facts) {
    nlohmann::ordered_json report;
    report["playStatus"] = ToString(PlayerStatus::playStatus);
    report["scene"] = engine.scenes().activeSceneName();
    report["frames"] = facts.frames;
    report["wallSeconds"] = facts.wallSeconds;
    report["simulatedSeconds"] = facts.simulatedSeconds;
    report["coins"] = PlayerStatus::coins;
    report["grueCoins"] = PlayerStatus::grueCoins;
    report["currentSkin"] = ToString(PlayerStatus::currentSkin);
    auto owned = nlohmann::ordered_json::array();
    for (const auto& skin : PlayerStatus::playerSkins) owned.push_back(ToString(skin.skin));
    report["ownedSkins"] = owned;
    report["currentScore"] = PlayerStatus::currentScore;
    report["maxScore"] = PlayerStatus::maxScore;
    // The death animation clears the character's own cause and the death menu banks the score, so
    // a finished run reports its record.
    bool dead = PlayerStatus::playStatus == PlayStatus::Dead && !PlayerStatus::screenShotDatas.empty();
    // `dead` also requires a death record, because back() on an empty container is undefined. With
    // a last record of 120 and a maxScore of 300, a run that ends dead reports 120 and that
    // record's cause, while one that ends in another state reports 300 and the text for Alive.
    report["distance"] = dead ? PlayerStatus::screenShotDatas.back().distance : PlayerStatus::maxScore;
    report["causeOfDeath"] =
        dead ? PlayerStatus::screenShotDatas.back().causeOfDeath : std::string(ToString(CauseOfDeath::Alive));
    report["deaths"] = Deaths();
    auto buttons = nlohmann::ordered_json::array();
    // The play scene's interface may not exist, for instance when another scene was loaded first.
    // The array is then empty.
    if (const PlaySceneUIManager* screen = PlaySceneUIManager::Instance) {
        for (const std::string& name : screen->deathMenuButtons()) buttons.push_back(name);
    }
    report["deathMenuButtons"] = buttons;
    report["screenshots"] = ScreenShot::GetScreenShotFiles().size();
    report["draws"] = Gacha::drawsMade;
    // Unlike `distance`, this does not look at playStatus: a run that has left the Dead state
    // still shows its latest record here. The explicit null keeps the member present when there is
    // none.
    if (PlayerStatus::screenShotDatas.empty()) {
        report["lastDeath"] = nullptr;
    } else {
        const ScreenShotData& last = PlayerStatus::screenShotDatas.back();
        report["lastDeath"] = {{"distance", last.distance},
                               {"messageCode", last.messageCode},
                               {"date", last.date},
                               {"photoName", last.photoName},
                               {"deathCount", last.deathCount},
                               {"causeOfDeath", last.causeOfDeath}};
    }
    report["achievements"] = AchievementList();
    report["notifications"] = Notifications();
    report["brokenGlass"] = CustomPostProcessPass::ShowsBrokenGlass();
    // `lines` is the logger's count, while `last` asks for no more than 50 texts, which bounds the
    // report's size however much was logged.
    report["log"] = {{"lines", Log::LineCount()}, {"last", Log::RecentTexts(kReportedLogLines)}};
    return report;
}

bool WriteReport(const std::optional<std::filesystem::path>& file, const nlohmann::ordered_json& report) {
    if (!file) {
        std::printf("%s\n", JsonText(report, 2).c_str());
        return true;
    }
    // A failed open puts the stream in a failed state and the write then does nothing, so the
    // single test after it catches that too.
    std::ofstream out(*file);
    out << JsonText(report, 2) << "\n";
    if (out) return true;
    std::fprintf(stderr, "grue: cannot write the report to %s\n", file->c_str());
    return false;
}

}  // namespace grue
