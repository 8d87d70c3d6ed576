#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "content/Settings.h"
#include "content/scenes/GachaScene.h"
#include "content/scenes/GameSystems.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/scenes/StartScene.h"
#include "content/skins/SkinCatalogue.h"
#include "content/text/TextTables.h"
#include "content/ui/PlaySceneCanvases.h"
#include "net/LocalServer.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/net/HttpDate.h"
#include "scenes/LoginBonus.h"
#include "scenes/SceneNames.h"
#include "scenes/StartScript.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using grue::testing::LocalServer;

std::string LoadingText() {
    return StartScript::Instance ? StartScript::Instance->text->text() : "(gone)";
}

// The start scene in front of a play scene that takes ten frames to build, so the real
// progress shows 0 %, 10 % ... 90 % before the load is done.
struct StartSequence : ::testing::Test {
    testing::TestEngine t;

    void SetUp() override {
        RegisterTextTables();
        SceneRecipe play;
        for (int i = 0; i < 10; ++i) {
            play.steps.push_back([](Scene& scene) { scene.AddRoot(SceneObject::Create()); });
        }
        t->scenes().Register(kPlayScene, play);
        RegisterStartScene(t->scenes());
        t->scenes().LoadScene(kStartScene);
        t.Step();
        StartScript::Instance->fakeCountUpIntervalTime = 1.0f;
    }

    void StepUntilLoaded() {
        while (!StartScript::Instance->asyncOperation || !StartScript::Instance->asyncOperation->isDone) {
            t.Step();
        }
    }
};

TEST_F(StartSequence, RealProgressThenASlowCountUpUntilTheLoginCheckEnds) {
    std::vector<std::string> shown;
    while (t->scenes().activeSceneName() != kPlayScene) {
        t.Step();
        if (shown.empty() || shown.back() != LoadingText()) shown.push_back(LoadingText());
    }
    EXPECT_EQ(shown.front(), "Loading... 0%");
    EXPECT_EQ(shown.back(), "Loading... 90%");
    EXPECT_EQ(shown.size(), 10u);

    LogCapture capture;
    t.StepSeconds(1.0);
    EXPECT_EQ(LoadingText(), "Loading... 90%") << "one step needs a little more than the interval";
    t.Step();
    EXPECT_EQ(LoadingText(), "Loading... 91%");
    t.StepSeconds(3.1);
    EXPECT_EQ(LoadingText(), "Loading... 94%");
    const auto texts = capture.texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const std::string& line) { return line.starts_with("Interval Seconds:0."); }));

    StartScript::Instance->fakeCountUpIntervalTime = 0.0f;  // a step every frame
    t.Step(30);
    EXPECT_EQ(LoadingText(), "Loading... 99%");

    StartScript::Instance->LoginBonusInitialized();
    EXPECT_TRUE(capture.Contains("LoginBonusInitialized"));
    t.Step();
    EXPECT_EQ(LoadingText(), "Loading... 100%");
    t.StepSeconds(StartScript::kFinishedScreenSec + 0.05);
    EXPECT_EQ(StartScript::Instance, nullptr);
    EXPECT_EQ(t->Find("StartScript"), nullptr) << "the loading screen goes with it";
}

// The percentage speaks the saved language from the first frame on.
TEST(StartSequenceLanguage, ThePercentageIsInTheSavedLanguage) {
    testing::TestEngine t;
    RegisterTextTables();
    PlayerStatus::InitializeData();
    PlayerStatus::optionData.language = "JPN";
    PlayerStatus::Save();
    t->scenes().Register(kPlayScene, {});
    RegisterStartScene(t->scenes());
    t->scenes().LoadScene(kStartScene);
    t.Step();
    EXPECT_EQ(LoadingText(), "読み込み中… 0%");
    StartScript::Instance->LoginBonusInitialized();
    t.Step(5);
    EXPECT_EQ(LoadingText(), "読み込み中… 100%");
}

TEST_F(StartSequence, CheckOverBeforeTheLoadIsDoneGoesStraightToAHundred) {
    StartScript::Instance->fakeCountUpIntervalTime = 0.1f;
    t.Step(3);
    StartScript::Instance->LoginBonusInitialized();
    StepUntilLoaded();
    EXPECT_EQ(LoadingText(), "Loading... 100%");
    t.StepSeconds(StartScript::kFinishedScreenSec - 0.1);  // several count-up intervals
    EXPECT_EQ(LoadingText(), "Loading... 100%");
}

// Overrides the network time address for one test, and believes server dates from 2026 on
// whatever day the game was built.
class ScopedTimeServer {
public:
    explicit ScopedTimeServer(std::string url) : previous_(Settings()) {
        Settings().timeServerUrl = std::move(url);
        Settings().earliestNetworkTime = DateTime::FromCivil(2026, 1, 1);
    }
    ~ScopedTimeServer() { Settings() = previous_; }

private:
    GameSettings previous_;
};

constexpr const char* kServerDate = "Mon, 02 Mar 2026 10:00:00 GMT";

// A time server that answers with `status` and the Date above, after `delay` of real time.
LocalServer TimeServer(int status, std::chrono::milliseconds delay) {
    return LocalServer([status, delay](httplib::Server& s) {
        s.Get("/", [status, delay](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(delay);
            res.status = status;
            res.set_header("Date", kServerDate);
        });
    });
}

// A time server that answers 200 at once with these Date headers.
LocalServer DatesServer(std::vector<std::string> dates) {
    return LocalServer([dates](httplib::Server& s) {
        s.Get("/", [dates](const httplib::Request&, httplib::Response& res) {
            res.status = 200;
            for (const auto& date : dates) res.headers.emplace("Date", date);
        });
    });
}

DateTime ServerTime() {
    return DateTime::LocalFromUnix(*ParseHttpDate(kServerDate));
}

// The start scene in front of the play scene as the game has it: the login check, the loader
// and the play screen, whose title sends a player without a Grue to the gacha.
class StartUp {
public:
    testing::TestEngine t;

    // `save` runs first, to prepare the stored record.
    void Start(
        const LocalServer& server, const std::function<void()>& save = [] {}) {
        save();
        ScopedTimeServer address(server.Url());
        SceneRecipe play;
        RegisterTextTables();
        RegisterSkinTemplates();
        play.steps = {AddGameSystems, AddSceneLoader, AddLoginBonusCheck, AddPlaySceneCanvases};
        t->scenes().Register(kPlayScene, play);
        RegisterGachaScene(t->scenes());
        RegisterStartScene(t->scenes());
        t->scenes().LoadScene(kStartScene);
        // The play scene is built while the address is set.
        while (t->scenes().activeSceneName() != kPlayScene) t.Step();
    }

    // Frames go on while the server thinks; true once the start sequence has been released.
    bool StepUntilReleased() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!StartScript::Instance->loginBonusInitialized) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            textBeforeRelease = LoadingText();
            t.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        t.Step();
        return true;
    }

    std::string textBeforeRelease;
};

void SaveLastBonus(DateTime last) {
    PlayerStatus::lastLoginBonusDate = last;
    PlayerStatus::playerSkins = {SkinData{PlayerSkin::gu0001, {}, 0}};
    PlayerStatus::Save();
}

TEST(LoginCheck, SlowAnswerKeepsTheScreenCountingAndSurvivesTheWayToTheGacha) {
    const auto server = TimeServer(200, std::chrono::milliseconds(1500));
    StartUp game;
    LogCapture capture;
    game.Start(server);
    ASSERT_TRUE(game.StepUntilReleased());
    EXPECT_EQ(game.textBeforeRelease, "Loading... 99%");
    EXPECT_EQ(LoadingText(), "Loading... 100%");
    EXPECT_NE(game.t->scenes().activeSceneName(), kStartScene);
    EXPECT_TRUE(capture.Contains("Last Login Bonus Time:0001/01/01 00:00:00"));
    EXPECT_TRUE(capture.Contains("Login Bonus Available")) << "a player who never collected one";
    EXPECT_TRUE(PlayerStatus::loginBonusAvailable);
    EXPECT_EQ(PlayerStatus::currentMonth, 3);
    EXPECT_TRUE(LoginBonus::isChecked);
    ASSERT_NE(LoginBonus::Instance, nullptr);
    EXPECT_EQ(LoginBonus::Instance->nowDate, ServerTime());
}

TEST(LoginCheck, IntervalDecidesTheBonus) {
    struct Case {
        double hoursSinceLast;
        bool available;
        const char* logged;
    };
    const auto server = TimeServer(200, std::chrono::milliseconds(0));
    for (const Case& c :
         {Case{23.0, false, "Login Bonus Unavailable"}, Case{24.0, true, "Login Bonus Available"}}) {
        SCOPED_TRACE(c.hoursSinceLast);
        StartUp game;
        LogCapture capture;
        game.Start(server, [&] { SaveLastBonus(ServerTime().AddSeconds(-c.hoursSinceLast * 3600.0)); });
        ASSERT_TRUE(game.StepUntilReleased());
        EXPECT_EQ(PlayerStatus::loginBonusAvailable, c.available);
        EXPECT_TRUE(capture.Contains(c.logged));
        EXPECT_TRUE(capture.Contains("Span Hours:" + std::to_string(static_cast<int>(c.hoursSinceLast))));

        // A later load of the play scene does not ask again.
        capture.Reset();
        game.t->scenes().LoadScene(kPlayScene);
        game.t.Step(3);
        EXPECT_FALSE(capture.Contains("Last Login Bonus Time:0001/01/01 00:00:00"));
        EXPECT_FALSE(capture.Contains("Get response from google"));
        EXPECT_EQ(game.t->FindObjectsOfType<LoginBonus>().size(), 2u) << "the checked one and the idle copy";
    }
}

// A server's clock is believed only within sight of the device's (the device starts on
// 2026-01-01): not before the game existed, not years ahead, and not when it gives two dates.
TEST(LoginCheck, AnImplausibleOrDoubledDateIsNoAnswer) {
    for (const std::vector<std::string>& dates : std::vector<std::vector<std::string>>{
             {"Fri, 01 Jan 2100 00:00:00 GMT"},
             {"Fri, 31 Dec 9999 23:59:59 GMT"},
             {"Sat, 01 Jan 2000 00:00:00 GMT"},
             {kServerDate, kServerDate}}) {
        SCOPED_TRACE(dates.front());
        const auto server = DatesServer(dates);
        StartUp game;
        game.Start(server, [] { SaveLastBonus(DateTime::MinValue()); });
        ASSERT_TRUE(game.StepUntilReleased());
        EXPECT_FALSE(PlayerStatus::loginBonusAvailable);
        EXPECT_EQ(PlayerStatus::currentMonth, 0);
        EXPECT_FALSE(LoginBonus::isChecked);
    }
}

TEST(LoginCheck, NoNetworkTimeReleasesTheScreenAndTheNextLoadAsksAgain) {
    const auto server = TimeServer(404, std::chrono::milliseconds(0));
    StartUp game;
    LogCapture capture;
    game.Start(server, [] { SaveLastBonus(DateTime::MinValue()); });
    ASSERT_TRUE(game.StepUntilReleased());
    EXPECT_TRUE(capture.Contains("Status Code: NotFound"));
    EXPECT_EQ(PlayerStatus::currentMonth, 0);
    EXPECT_FALSE(PlayerStatus::loginBonusAvailable);
    EXPECT_FALSE(LoginBonus::isChecked);
    game.t.Step();
    EXPECT_EQ(game.t->FindObjectsOfType<LoginBonus>().size(), 0u);

    capture.Reset();
    game.t->scenes().LoadScene(kPlayScene);
    game.t.Step(2);
    EXPECT_TRUE(capture.Contains("Last Login Bonus Time:0001/01/01 00:00:00"));
}

}  // namespace
}  // namespace grue
