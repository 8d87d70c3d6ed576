#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "player/PlaySceneUIManager.h"
#include "state/PlayerProfile.h"
#include "support/GameRun.h"

namespace grue {
namespace {

using PS = PlayerStatus;

int Warnings(const LogCapture& capture) {
    auto lines = capture.lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const LogLine& line) {
        return line.level == LogLevel::Warning && line.text.starts_with("Progress cannot be saved");
    }));
}

// A store that takes no writes (a full disk, a read-only file, a lock held elsewhere) must not
// stop the run: the death happens, the menu comes, the player hears of it once, and the record
// is written whole as soon as the store takes writes again.
TEST(UnsavedProgress, TheDeathStillHappensThePlayerIsToldOnceAndTheNextSaveCatchesUp) {
    testing::GameRun run({});
    ASSERT_TRUE(run.StartRun());

    LogCapture capture;
    run.t.store().failWrites = "database or disk is full";
    run.player()->Die(CauseOfDeath::Drowned);
    EXPECT_EQ(PS::playStatus, PlayStatus::Dead);
    EXPECT_EQ(PS::screenShotDatas.size(), 1u) << "the death is recorded";
    EXPECT_EQ(PlayerProfile::Instance->DrowneddDeathCount(), 1);
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    ASSERT_TRUE(run.StepUntil([&] { return !screen.deathMenuButtons().empty(); }, 5.0));

    EXPECT_EQ(Warnings(capture), 1) << "many failed writes, one warning";
    SceneObject* notice = run.t->Find("SaveProblemText");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_NE(notice->GetComponent<Text>()->text().find("database or disk is full"), std::string::npos);
    run.t.StepSeconds(8.0);
    EXPECT_FALSE(notice->activeInHierarchy()) << "told once, then out of the way";
    EXPECT_EQ(nlohmann::json::parse(run.t.store().GetString(PS::kSaveKey))["screenShotDatas"].size(), 0u);

    run.t.store().failWrites.reset();
    PS::Save();
    EXPECT_TRUE(capture.Contains("Progress is saved again"));
    EXPECT_EQ(nlohmann::json::parse(run.t.store().GetString(PS::kSaveKey))["screenShotDatas"].size(), 1u);
    PlayerProfile::Instance->Save();
    EXPECT_NE(run.t.store().GetString(PlayerProfile::kStoreKey).find("\"drowneddDeathCount\":1"),
              std::string::npos);
}

}  // namespace
}  // namespace grue
