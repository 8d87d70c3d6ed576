#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "gacha/RestartButton.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/PlaySceneUIManager.h"
#include "scenes/SceneNames.h"
#include "state/ScreenShot.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// The whole game with a data folder on disk and a screen to read, run to a death.
class DeathPicture : public ::testing::Test {
protected:
    DeathPicture() {
        PS::optionData.screenshot = true;
        testing::SaveReturningPlayer();
        run.t->scenes().LoadScene(kPlayScene);
    }
    ~DeathPicture() override {
        std::error_code ec;
        std::filesystem::remove_all(data, ec);
    }
    void Die() {
        ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
        run.Touch(run.GamePoint());
        ASSERT_EQ(PS::playStatus, PlayStatus::Playing);
        run.player()->Die(CauseOfDeath::Accident);
        ASSERT_FALSE(PS::screenShotDatas.empty());
        photo = PS::screenShotDatas.back().photoName;
    }
    // The restart may roll an interstitial first, from the seeded random source that everything on
    // the strip draws from; these runs are about the picture, so the restart goes straight through.
    bool Restart() {
        Button* button = run.ShownButton("RestartButton");
        if (!button) return false;
        button->GetComponent<RestartButton>()->adProb = 0.0f;
        return run.Press("RestartButton");
    }
    bool HasPicture() const { return std::filesystem::exists(data / "Screenshots" / photo); }
    bool HasRecord() const {
        return std::any_of(PS::screenShotDatas.begin(), PS::screenShotDatas.end(),
                           [&](const ScreenShotData& r) { return r.photoName == photo; });
    }
    bool MenuShows() {
        TransparencyGroup* menu = PlaySceneUIManager::Instance->deathMenuCanvas.get();
        return menu->gameObject()->activeInHierarchy() && menu->alpha > 0.0f;
    }

    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grue-death-" + std::to_string(getpid()));
    testing::GameRun run{{.dataDirectory = data}};
    HeadlessRenderer renderer{run.t.engine(), {216, 468}};
    std::string photo;
};

// On a slow machine frames are long, and the menu's pause (in seconds) ends before the picture's
// delay (in frames): the menu waits for the picture's frame.
TEST_F(DeathPicture, IsTakenBeforeTheDeathMenuStartsToShowHoweverLongTheFrames) {
    Die();
    bool menuInPicture = true;
    for (int frame = 0; frame < 200 && ScreenShot::Instance->IsWaitingForScreen(); ++frame) {
        run.t.clock().AddPendingTime(1.0 / 15.0 - 1.0 / 60.0);
        run.t.Step();
        // The screen is read at the end of the frame in which the wait ends, as drawn then.
        if (!ScreenShot::Instance->IsWaitingForScreen()) menuInPicture = MenuShows();
    }
    EXPECT_FALSE(menuInPicture);
    EXPECT_TRUE(run.StepUntil([&] { return MenuShows(); }, 5.0)) << "and then the menu comes";
    EXPECT_TRUE(run.StepUntil([&] { return HasPicture(); }, 5.0));
}

TEST_F(DeathPicture, ARestartDuringTheCaptureKeepsThePictureAndItsRecord) {
    Die();
    ASSERT_TRUE(run.StepUntil([&] { return run.ShownButton("RestartButton") != nullptr; }));
    ASSERT_FALSE(HasPicture()) << "the restart must come while the picture is on its way";
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));
    // The picture may still be finishing as the new run's home screen comes: it is not lost.
    EXPECT_TRUE(run.StepUntil([&] { return HasPicture(); }, 5.0));
    EXPECT_TRUE(HasRecord());
}

// However far the picture has come when the game quits, the quit waits for it.
TEST_F(DeathPicture, TheQuitFinishesThePictureOnItsWay) {
    for (int framesBeforeQuit : {2, 20, 50, 60}) {
        SCOPED_TRACE(framesBeforeQuit);
        Die();
        run.t.Step(framesBeforeQuit);
        ASSERT_FALSE(HasPicture());
        run.t->SendApplicationQuit();
        EXPECT_TRUE(HasPicture());
        EXPECT_TRUE(HasRecord());
        if (!HasPicture()) return;
        // The next run: back home after the death menu.
        ASSERT_TRUE(run.StepUntil([&] { return run.ShownButton("RestartButton") != nullptr; }));
        ASSERT_TRUE(Restart());
    }
}

}  // namespace
}  // namespace grue
