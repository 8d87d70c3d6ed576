#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/GameRunner.h"
#include "platform/core/Globals.h"
#include "platform/storage/SqliteStore.h"

namespace grue {
namespace {

// A player who owns the first Grue, with the options a first start stores (pictures on).
constexpr const char* kReturningPlayer =
    R"({"coins":0,"grueCoins":0,"currentSkin":"gu0001","playerSkins":[{"skin":"gu0001","deathSaveDatas":[],)"
    R"("maxDistance":0}],"screenShotDatas":[],"optionData":{"volume":0.6,"effect":true,"pushNotification":true,)"
    R"("screenshot":true,"language":"ENG","quality":2},"lastLoginBonusDate":"0001-01-01 00-00-00",)"
    R"("version":"1.0.0","bonusProb":0.0,"bonusAdProb":0.0,"bonusStageProb":0.0})";

class HeadlessRun : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("grue-run-" + std::to_string(getpid()));
    void SetUp() override {
        ResetGlobals();
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        ResetGlobals();
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        std::filesystem::remove_all(dir);
    }
    nlohmann::json Run(LaunchOptions options) {
        options.headless = true;
        options.dataDir = dir / "data";
        options.report = dir / "report.json";
        options.seedGiven = true;
        // The login check asks a port where nothing listens: refused at once, no real network.
        options.timeServer = "http://127.0.0.1:9";
        EXPECT_EQ(RunGame(options), 0);
        std::ifstream in(dir / "report.json");
        return nlohmann::json::parse(in);
    }
};

TEST_F(HeadlessRun, RunsTheScenesWritesTheReportAndSavesOnQuit) {
    std::ofstream(dir / "script.txt") << "5 down 540 1000\n6 up 540 1000\n20 quit\n";
    LaunchOptions options;
    options.frames = 100;
    options.script = dir / "script.txt";
    options.now = DateTime::FromCivil(2026, 12, 24, 9, 30, 0);
    auto report = Run(options);

    EXPECT_EQ(report["frames"], 20);  // the script quit at frame 20
    for (const char* member : {"playStatus", "scene", "frames", "wallSeconds", "coins", "grueCoins",
                               "currentSkin", "ownedSkins", "currentScore", "maxScore", "deaths", "log"}) {
        EXPECT_TRUE(report.contains(member)) << member;
    }
    EXPECT_EQ(report["deaths"].size(), 7u);
    EXPECT_EQ(report["currentSkin"], "gu0001");
    EXPECT_EQ(report["log"]["last"].back(), "Save!");

    SqliteStore store(dir / "data" / "store.db");
    EXPECT_TRUE(store.HasKey("SAVE_DATA"));
    EXPECT_TRUE(store.HasKey("PROFILE_DATA"));
}

// The bot plays the whole loop from a first launch: the title, the gacha's first Grue, the home
// screen and run after run through the death menu. A seed plays the same every time.
TEST_F(HeadlessRun, AutoplayPlaysRunAfterRunFromAFirstLaunchAndASeedRepeats) {
    LaunchOptions options;
    // Long enough for the bot to be back on the strip after its visits to the gacha.
    options.frames = 22000;
    options.seed = 5;
    options.autoplay = true;
    options.now = DateTime::FromCivil(2026, 12, 24, 9, 30, 0);
    auto first = Run(options);
    EXPECT_EQ(first["ownedSkins"][0], "gu0001") << "the first launch's draw";
    EXPECT_GE(first["draws"], 1);
    // Wherever the loop has got to when the frames run out: a run, the gacha the death menu
    // offered, or the gallery the bot visits.
    const std::set<std::string> loopScenes{"PlayScene", "Gacha_Timeline", "SkinScene"};
    EXPECT_TRUE(loopScenes.count(first["scene"].get<std::string>())) << first["scene"];
    int deaths = 0;
    for (const auto& [cause, count] : first["deaths"].items()) deaths += count.get<int>();
    EXPECT_GE(deaths, 2) << "runs end and the restart starts the next";
    EXPECT_GT(first["coins"], 0) << "each run's distance is banked";
    EXPECT_EQ(first["deaths"]["mysteriousDeathCount"], 0) << "the bot never stalls into the RedavIvo";

    ResetGlobals();
    std::filesystem::remove_all(dir / "data");
    auto second = Run(options);
    for (auto* report : {&first, &second}) {
        report->erase("wallSeconds");
        report->erase("log");
    }
    EXPECT_EQ(first, second);
}

// Asked to, the bot starts a run and stands still: the RedavIvo takes the character, the death is
// a mysterious one in the album, and the screen stays broken.
TEST_F(HeadlessRun, AStallingBotIsTakenByTheRedavIvo) {
    LaunchOptions options;
    options.frames = 3000;
    options.seed = 1;
    options.autoplayStall = true;
    options.now = DateTime::FromCivil(2026, 12, 24, 9, 30, 0);
    auto report = Run(options);
    EXPECT_EQ(report["playStatus"], "Dead");
    EXPECT_EQ(report["causeOfDeath"], "RedavIvo");
    EXPECT_EQ(report["deaths"]["mysteriousDeathCount"], 1);
    EXPECT_EQ(report["lastDeath"]["causeOfDeath"], "RedavIvo");
    EXPECT_TRUE(report["brokenGlass"]);
    ASSERT_EQ(report["achievements"].size(), 26u);
    auto deathGame = report["achievements"][2];
    EXPECT_EQ(deathGame["name"], "DeathGame");
    EXPECT_TRUE(deathGame["unlocked"]);
    EXPECT_EQ(deathGame["progress"], 100.0);
    auto patience = report["achievements"][9];
    EXPECT_EQ(patience["name"], "DontHesitateToSuccess");
    EXPECT_EQ(patience["progress"], 2.0);  // 1 of 50
}

// Pictures are encoded beside the game in real time while headless frames run many times faster:
// a seed still replays exactly, deaths and pictures alike. Quick taps make deaths come fast, and
// a full-size screen makes each picture take many frames' time to encode.
TEST_F(HeadlessRun, ASeedReplaysExactlyWithPicturesTaken) {
    constexpr int kWidth = 1080;
    constexpr int kHeight = 2340;
    {
        std::ofstream script(dir / "quick.txt");
        for (int i = 0, frame = 10; frame < 6000; ++i, frame += 15) {
            // Taps that hop into the traffic, and now and then one where the restart button shows.
            int y = i % 4 == 3 ? 985 : (i % 2 ? 600 : 702);
            script << frame << " down " << kWidth / 2 << " " << y << "\n"
                   << frame + 1 << " up " << kWidth / 2 << " " << y << "\n";
        }
    }
    LaunchOptions options;
    options.frames = 6000;
    options.seed = 5;
    options.script = dir / "quick.txt";
    options.screenWidth = kWidth;
    options.screenHeight = kHeight;
    options.now = DateTime::FromCivil(2026, 12, 24, 9, 30, 0);
    auto play = [&] {
        ResetGlobals();
        std::filesystem::remove_all(dir / "data");
        std::filesystem::create_directories(dir / "data");
        SqliteStore(dir / "data" / "store.db").Set("SAVE_DATA", kReturningPlayer);
        auto report = Run(options);
        report.erase("wallSeconds");
        report.erase("log");  // the log's history runs on across runs in one process
        return report;
    };
    auto first = play();
    int deaths = 0;
    for (const auto& [cause, count] : first["deaths"].items()) deaths += count.get<int>();
    EXPECT_GE(deaths, 3);
    EXPECT_EQ(first["screenshots"], deaths) << "every death has its picture";
    EXPECT_EQ(first, play());
}

TEST_F(HeadlessRun, KeepsTheSaveAcrossRuns) {
    LaunchOptions options;
    options.frames = 3;
    Run(options);
    {
        SqliteStore store(dir / "data" / "store.db");
        std::string record = store.GetString("SAVE_DATA");
        auto at = record.find("\"coins\":0");
        record.replace(at, 9, "\"coins\":1234");
        store.Set("SAVE_DATA", record);
    }
    ResetGlobals();
    EXPECT_EQ(Run(options)["coins"], 1234);
}

// A stored record with bytes that are no UTF-8 is unreadable, and its text reaches the log and
// the report's last lines: the report is still written, with the bytes replaced.
TEST_F(HeadlessRun, InvalidUtf8InTheStoreStillGivesAReport) {
    std::filesystem::create_directories(dir / "data");
    SqliteStore(dir / "data" / "store.db").Set("SAVE_DATA", "{\"currentSkin\":\"gu\xff\xfe\"}");
    LaunchOptions options;
    options.frames = 3;
    const auto report = Run(options);
    bool seen = false;
    for (const auto& line : report["log"]["last"]) {
        seen = seen || line.get<std::string>().find("gu\xEF\xBF\xBD\xEF\xBF\xBD") != std::string::npos;
    }
    EXPECT_TRUE(seen);
}

TEST_F(HeadlessRun, AnUnwritableDataFolderIsOneClearErrorNotACrash) {
    if (geteuid() == 0) GTEST_SKIP() << "root can write anywhere";
    std::filesystem::create_directories(dir / "locked");
    std::filesystem::permissions(dir / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir / "locked" / "data";
    ::testing::internal::CaptureStderr();
    EXPECT_NE(RunGame(options), 0);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot create the data folder"), std::string::npos) << err;
}

TEST_F(HeadlessRun, AFileInPlaceOfTheDataFolderIsReported) {
    std::ofstream(dir / "file") << "x";
    LaunchOptions options;
    options.headless = true;
    options.dataDir = dir / "file";
    ::testing::internal::CaptureStderr();
    EXPECT_NE(RunGame(options), 0);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("grue: "), std::string::npos);
}

TEST(SqliteStore, KeepsOneKvTableInWalModeAcrossReopens) {
    auto file = std::filesystem::temp_directory_path() / ("grue-kv-" + std::to_string(getpid()) + ".db");
    {
        SqliteStore store(file);
        store.Set("SAVE_DATA", "{\"coins\":1}");
        store.Set("SAVE_DATA", "{\"coins\":2}");
        store.Set("PROFILE_DATA", "{}");
        store.Delete("PROFILE_DATA");
        store.Delete("missing");
    }
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetString("SAVE_DATA"), "{\"coins\":2}");
    EXPECT_EQ(reopened.Keys(), std::vector<std::string>{"SAVE_DATA"});
    EXPECT_FALSE(reopened.Get("PROFILE_DATA"));

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

}  // namespace
}  // namespace grue
