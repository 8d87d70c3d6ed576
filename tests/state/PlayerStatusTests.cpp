/*
 * Covers the game state in the static members of PlayerStatus and its way into the store and back
 * as one JSON record. Tests set the static fields, call an operation, and then look at the fields,
 * at the stored text or at the copies kept of unreadable text. StatusStore adds a profile because
 * coin gains are also counted there, StatusStoreOnDisk gives the engine a real directory for
 * screenshots, and SkinQueries adds the skin catalogue. Creating a PlayerStatus component either
 * builds initial data or loads the record, depending on playStatus, so tests that want a load set
 * Home first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <tuple>

#include "content/skins/SkinCatalogue.h"
#include "platform/core/Log.h"
#include "state/PlayerProfile.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"
#include "state/ScreenShot.h"
#include "state/UniUtil.h"
#include "support/KeptCopies.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// Stands in for the coin panel and keeps what it was asked to show.
class RecordingCoinDisplay : public CoinDisplay {
public:
    void ShowCoinPanel(float fadeIn, float display, float fadeOut, int amount) override {
        // The amount becomes a float so that the four values fit one array. Floats hold whole
        // numbers exactly up to 16777216, well above the coin limit.
        panels.push_back({fadeIn, display, fadeOut, static_cast<float>(amount)});
    }
    void RefreshCoinText() override { ++refreshes; }
    std::vector<std::array<float, 4>> panels;
    int refreshes = 0;
};

class StatusStore : public ::testing::Test {
protected:
    void SetUp() override {
        // Coin gains are added to this profile, so it has to be in the scene and started before a
        // test changes coins.
        auto systems = SceneObject::Create("systems");
        profile = systems->AddComponent<PlayerProfile>();
        t->Adopt(systems);
        t.Step();
    }
    std::string Stored() { return t.store().GetString(PS::kSaveKey); }

    testing::TestEngine t;
    PlayerProfile* profile = nullptr;
};

TEST_F(StatusStore, CoinGainsCountBeforeClampingAndThePanelShowsWhatFits) {
    RecordingCoinDisplay display;
    PS::playCoinDisplay = &display;
    PS::playStatus = PlayStatus::Playing;
    PS::coins = 999000;
    // The gain is taken before the limit applies: 1000500 - 999000 = 1500 goes to the profile,
    // although the balance rises by just 999.
    PS::Coins(1000500);
    EXPECT_EQ(PS::coins, 999999);
    EXPECT_EQ(profile->TotalIdeaRidadazuv(), 1500);
    ASSERT_EQ(display.panels.size(), 1u);
    EXPECT_EQ(display.panels[0], (std::array<float, 4>{0.5f, 1.0f, 0.5f, 0.0f}));
    // Nothing here calls Save, so the coin setter itself has written the record.
    EXPECT_NE(Stored().find("\"coins\":999999"), std::string::npos);

    // Going down is no gain, so the profile stays at 1500. The panel gets the signed difference,
    // 500 - 999999 = -999499.
    PS::Coins(500);  // a gacha payment
    EXPECT_EQ(profile->TotalIdeaRidadazuv(), 1500);
    EXPECT_EQ(display.panels.back()[3], 500.0f - 999999.0f);
}

TEST_F(StatusStore, GrueCoinsHaveAnUpperBoundOnly) {
    // The first entry spells out the pair type, and the other braces take it on.
    for (auto [value, stored] : {std::pair{1000000, 999999}, {-1, -1}, {42, 42}}) {
        PS::GrueCoins(value);
        EXPECT_EQ(PS::grueCoins, stored) << value;
    }
}

// Counters stored at the top of their range stay there; nothing wraps negative.
TEST_F(StatusStore, CurrenciesAndCountersHoldAtTheEndsOfTheirRange) {
    constexpr int kTop = std::numeric_limits<int>::max();
    PS::coins = kTop;  // a stored record's coins load unclamped
    // Adding 50 to the largest int must not wrap; the sum is then cut to maxCoin.
    PS::AddCoinThenReset(50);
    EXPECT_EQ(PS::coins, PS::maxCoin);
    profile->TotalIdeaRidadazuv(kTop - 10);
    // From the lowest int to 1000 is a gain of 2147484648, which is itself too large for an int.
    // The difference needs a wider type before it is added and held at the top.
    PS::coins = std::numeric_limits<int>::min();
    PS::Coins(1000);
    EXPECT_EQ(profile->TotalIdeaRidadazuv(), kTop);
    // The second operand is a long long, so 5000000000 arrives whole and is then held at
    // 2147483647. The lowest int is written as -kTop - 1 because 2147483648 does not fit an int.
    for (auto [a, b, sum] : {std::tuple{kTop, 1LL, kTop}, {kTop - 1, 1LL, kTop}, {-kTop - 1, -1LL, -kTop - 1},
                             {0, 5000000000LL, kTop}, {5, -3LL, 2}}) {
        EXPECT_EQ(UniUtil::SaturatingAdd(a, b), sum) << a << " + " << b;
    }
}

TEST_F(StatusStore, CurrentScoreFollowsThePositionAndMaxScoreOnlyRises) {
    PS::SetCurrentScore(5);
    PS::SetCurrentScore(3);
    EXPECT_EQ(PS::currentScore, 3);
    EXPECT_EQ(PS::maxScore, 5);
    // The offset is added to the position: 0 + 7 = 7.
    PS::scoreOffset = 7;
    PS::SetCurrentScore(0);
    EXPECT_EQ(PS::currentScore, 7);
    PS::scoreOffset = 0;
    PS::SetCurrentScore(120000000);
    EXPECT_EQ(PS::currentScore, 99999999);
    // Adds the coins and sets both scores back to 0 in the same call.
    PS::AddCoinThenReset(10);
    EXPECT_EQ(PS::coins, 10);
    EXPECT_EQ(PS::currentScore, 0);
    EXPECT_EQ(PS::maxScore, 0);
}

TEST_F(StatusStore, DeathsAreCountedPerCauseInFirstHappenedOrderUpToTheCap) {
    // Deaths are booked on the entry of the current skin, so that skin has to be in the owned
    // list.
    PS::playerSkins = {SkinData{PlayerSkin::gu003, {}, 0}};
    PS::currentSkin = PlayerSkin::gu003;
    PS::currentScore = 41;
    PS::UpdateSkinData(CauseOfDeath::Lava);
    PS::UpdateSkinData(CauseOfDeath::Drowned);
    // The second Lava raises the count of the first entry and adds no new one, so the list keeps
    // the order in which causes first happened.
    PS::UpdateSkinData(CauseOfDeath::Lava);
    auto& deaths = PS::playerSkins[0].deathDatas;
    EXPECT_EQ(deaths, (std::vector<DeathData>{{CauseOfDeath::Lava, 2}, {CauseOfDeath::Drowned, 1}}));
    // The same update takes over the current score of 41 as the skin's best distance.
    EXPECT_EQ(PS::playerSkins[0].maxDistance, 41);
    EXPECT_EQ(PS::GetSkinDeathCount(-1), 3);

    // Lava already stands at the limit, so one more leaves it there. With the one Drowned the
    // total would be 100000000, and it too is cut to 99999999.
    deaths[0].count = 99999999;
    PS::UpdateSkinDeathData(CauseOfDeath::Lava, -1);
    EXPECT_EQ(deaths[0].count, 99999999);
    EXPECT_EQ(PS::GetSkinDeathCount(0), 99999999);  // the total is capped too
}

TEST_F(StatusStore, SaveSortsOwnedSkinsAndWritesTheRecordInFieldOrder) {
    LogCapture capture;
    PS::InitializeData();
    PS::optionData.language = "ENG";
    // The skins are put in the wrong order on purpose; saving has to bring gu003 ahead of gu036.
    PS::playerSkins = {SkinData{PlayerSkin::gu036, {}, 0},
                       SkinData{PlayerSkin::gu003, {{CauseOfDeath::Drowned, 2}}, 41}};
    PS::currentSkin = PlayerSkin::gu003;
    PS::lastLoginBonusDate = DateTime::FromCivil(2023, 12, 31, 23, 59, 59);
    // The record must show 0.1 and not the longer decimal that this float turns into when widened
    // to double.
    PS::bonusProb = 0.1f;
    PS::Save();
    std::string expected =
        R"({"coins":0,"grueCoins":0,"currentSkin":"gu003","playerSkins":[)"
        R"({"skin":"gu003","deathSaveDatas":[{"causeOfDeath":"Drowned","count":2}],"maxDistance":41},)"
        R"({"skin":"gu036","deathSaveDatas":[],"maxDistance":0}],"screenShotDatas":[],)"
        R"("optionData":{"volume":0.6,"effect":true,"pushNotification":true,"screenshot":true,"language":"ENG",)"
        R"("quality":2},"lastLoginBonusDate":"2023-12-31 23-59-59","version":"1.0.0","bonusProb":0.1,)"
        R"("bonusAdProb":0.0,"bonusStageProb":0.0})";
    EXPECT_EQ(Stored(), expected);
    // The log gets the stored text itself, followed by the short message.
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{expected, "Save!"}));
}

TEST_F(StatusStore, LoadsAHandWrittenRecordIgnoringUnknownMembers) {
    // The two dates differ in form: the screenshot has slashes and colons, the login bonus has
    // dashes throughout.
    t.store().Set(PS::kSaveKey,
                  R"({"coins":120,"grueCoins":3,"currentSkin":"gu040","extra":[1,2],)"
                  R"("playerSkins":[{"skin":"gu0001","deathSaveDatas":[],"maxDistance":7},)"
                  R"({"skin":"gu040","deathSaveDatas":[{"causeOfDeath":"FallenDown","count":4}],"maxDistance":9}],)"
                  R"("screenShotDatas":[{"distance":9,"messageCode":"m1","date":"2024/03/05 21:07:09",)"
                  R"("photoName":"2024-03-05_21-07-09.png","deathCount":4,"causeOfDeath":"FallenDown"}],)"
                  R"("optionData":{"volume":0.25,"effect":false,"pushNotification":true,"screenshot":false,)"
                  R"("language":"JPN","quality":3},"lastLoginBonusDate":"2023-12-31 23-59-59",)"
                  R"("version":"1.0.0","bonusProb":0.5,"bonusAdProb":0.25,"bonusStageProb":2})");
    PS::Load();
    EXPECT_EQ(PS::coins, 120);
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu040);
    ASSERT_EQ(PS::playerSkins.size(), 2u);
    EXPECT_EQ(PS::playerSkins[1].deathDatas, (std::vector<DeathData>{{CauseOfDeath::FallenDown, 4}}));
    EXPECT_EQ(PS::screenShotDatas.at(0).photoName, "2024-03-05_21-07-09.png");
    EXPECT_EQ(PS::optionData.language, "JPN");
    EXPECT_FALSE(PS::optionData.effect);
    EXPECT_EQ(PS::lastLoginBonusDate, DateTime::FromCivil(2023, 12, 31, 23, 59, 59));
    // The record has a plain 2 here, so a whole number is accepted for a float member.
    EXPECT_EQ(PS::bonusStageProb, 2.0f);
    // Loading holds on to the unknown member, and saving writes it back after the known ones.
    PS::Save();
    EXPECT_NE(Stored().find(R"(,"extra":[1,2]})"), std::string::npos) << "kept for the version that wrote it";
}

TEST_F(StatusStore, SaveThenLoadGivesBackTheSameState) {
    PS::InitializeData();
    PS::playerSkins = {SkinData{PlayerSkin::gu059, {{CauseOfDeath::RedavIvo, 1}, {CauseOfDeath::Bombed, 3}}, 88}};
    PS::currentSkin = PlayerSkin::gu059;
    PS::bonusAdProb = 0.3f;
    PS::optionData.volume = 0.7f;
    PS::Save();
    // The skins are copied and the fields then wiped, so what matches after the load can only have
    // come from the store.
    auto skins = PS::playerSkins;
    PS::playerSkins.clear();
    PS::bonusAdProb = 0;
    PS::optionData.volume = 0;
    PS::Load();
    EXPECT_EQ(PS::playerSkins, skins);
    // Exact equality is meant: the written digits have to read back as the very same float.
    EXPECT_EQ(PS::bonusAdProb, 0.3f);
    EXPECT_EQ(PS::optionData.volume, 0.7f);
}

// A weight past the float range once came back as infinity, went out as null, and the launch
// after refused the whole record. Now it is held in range and every coin survives two launches.
TEST_F(StatusStore, NumbersOutOfRangeAreHeldAtLoadAndNeverWrittenUnreadable) {
    t.store().Set(PS::kSaveKey, R"({"coins":77,"currentSkin":"gu0001","playerSkins":[{"skin":"gu0001"}],)"
                                R"("optionData":{"volume":1e300,"language":"ENG","quality":2},)"
                                R"("lastLoginBonusDate":"2023-12-31 23-59-59","bonusProb":1e300,"bonusAdProb":-5})");
    PS::Load();
    EXPECT_EQ(PS::optionData.volume, 1.0f);
    EXPECT_EQ(PS::bonusProb, std::numeric_limits<float>::max());
    // Twice the largest float is infinity, which JSON has no number for. The save has to write a
    // finite value, or the next load would refuse the record.
    PS::bonusProb *= 2.0f;  // a run adds to it: infinity in memory
    PS::Save();
    // Cleared so that the 77 below has to come from the stored text.
    PS::coins = 0;
    PS::Load();
    EXPECT_EQ(PS::coins, 77);
    EXPECT_EQ(PS::bonusProb, std::numeric_limits<float>::max());
}

struct UnreadableCase {
    const char* name;
    std::string record;
    int coinsAfter;  // fields assigned before the failing step keep their new values
};

class UnreadableRecord : public StatusStore, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableRecord, FailsAtItsStepKeepsEarlierFieldsAndKeepsTheTextSafe) {
    const auto& c = GetParam();
    PS::playStatus = PlayStatus::Home;  // a later scene: no initial data step
    PS::coins = 5;
    t.store().Set(PS::kSaveKey, c.record);
    LogCapture capture;
    auto status = SceneObject::Create("status");
    status->AddComponent<PlayerStatus>();
    // The creation step has already run when Adopt returns, so no engine step follows. Its
    // exception does not reach the test.
    t->Adopt(status);  // the creation step reports the failure and ends there

    EXPECT_EQ(PS::coins, c.coinsAfter);
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu0001);
    // Still -1, where a step that runs to its end sets 1080, so the failure ended the step before
    // that point.
    EXPECT_EQ(PS::originalScreenWidth, -1);
    EXPECT_EQ(capture.lines().back().level, LogLevel::Warning);
    EXPECT_EQ(testing::NewestKeptCopy(t.store(), PS::kSaveKey), c.record);

    PS::Save();  // the next save overwrites the record, but not the kept copy
    EXPECT_EQ(testing::NewestKeptCopy(t.store(), PS::kSaveKey), c.record);
}

// Coins stay at 5 in each case. Text that does not parse assigns nothing, even with a valid 12
// near its start, and the wrong type sits in coins itself. The 100000 brackets make sure that deep
// nesting is refused and does not exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableRecord,
    ::testing::Values(UnreadableCase{"NotJson", "{\"coins\":12,", 5},
                      UnreadableCase{"WrongType", R"({"coins":"many","currentSkin":"gu002"})", 5},
                      UnreadableCase{"NestedTooDeeply", R"({"coins":12,"x":)" + std::string(100000, '[') +
                                                            std::string(100000, ']') + "}",
                                     5}),
    [](const auto& info) { return std::string(info.param.name); });

// One entry the game cannot place costs that entry only: the rest of the record loads, and the
// text as it was is kept for recovery.
struct PartCase {
    const char* name;
    std::string record;
};

class PartlyReadableRecord : public StatusStore, public ::testing::WithParamInterface<PartCase> {};

TEST_P(PartlyReadableRecord, LeavesOutTheEntryLoadsTheRestAndKeepsTheText) {
    const std::string& record = GetParam().record;
    PS::playStatus = PlayStatus::Home;
    t.store().Set(PS::kSaveKey, record);
    // Adopt hands back the object. It is already in the engine here, so the creation step runs as
    // the component is added.
    t->Adopt(SceneObject::Create("status"))->AddComponent<PlayerStatus>();

    EXPECT_EQ(PS::originalScreenWidth, 1080) << "the creation step ran to its end";
    EXPECT_EQ(PS::coins, 12);
    // Stops here on a wrong size, since the lines below index into the list.
    ASSERT_EQ(PS::playerSkins.size(), 2u);
    EXPECT_EQ(PS::playerSkins[0].skin, PlayerSkin::gu002);
    EXPECT_EQ(PS::playerSkins[1].skin, PlayerSkin::gu003);
    EXPECT_EQ(PS::playerSkins[1].deathDatas, (std::vector<DeathData>{{CauseOfDeath::Lava, 4}}));
    EXPECT_EQ(PS::bonusProb, 0.5f);
    // A copy is kept although the load succeeded, because the next save writes the record without
    // the entry that was left out.
    EXPECT_EQ(testing::NewestKeptCopy(t.store(), PS::kSaveKey), record);
    PS::Save();
    EXPECT_EQ(testing::NewestKeptCopy(t.store(), PS::kSaveKey), record);
}

// Each optional piece brings its own trailing comma, so an empty text leaves that member out and
// the JSON stays valid. The skins go inside the brackets and need no comma at the end.
std::string Record(const std::string& currentSkin, const std::string& skins, const std::string& date) {
    return R"({"coins":12,)" + currentSkin + R"("playerSkins":[)" + skins + "]," + date + R"("bonusProb":0.5})";
}
// What has to remain in each case: gu002, and gu003 with 4 Lava deaths.
const std::string kSkins = R"({"skin":"gu002"},{"skin":"gu003","deathSaveDatas":[{"causeOfDeath":"Lava","count":4}]})";
const std::string kCurrent = R"("currentSkin":"gu003",)";
const std::string kDate = R"("lastLoginBonusDate":"2023-12-31 23-59-59",)";

// The unknown entries stand ahead of good ones, so the reader has to go on after skipping them. An
// unknown cause costs one death entry and not its skin. A missing current skin or date is treated
// like an unreadable one, and the text is kept then too.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartlyReadableRecord,
    ::testing::Values(
        PartCase{"UnknownOwnedSkin", Record(kCurrent, R"({"skin":"gu999","maxDistance":3},)" + kSkins, kDate)},
        PartCase{"UnknownCause",
                 Record(kCurrent,
                        R"({"skin":"gu002"},{"skin":"gu003","deathSaveDatas":[{"causeOfDeath":"Eaten","count":1},)"
                        R"({"causeOfDeath":"Lava","count":4}]})",
                        kDate)},
        PartCase{"UnknownCurrentSkin", Record(R"("currentSkin":"gu999",)", kSkins, kDate)},
        PartCase{"NoCurrentSkin", Record("", kSkins, kDate)},
        PartCase{"BadDate", Record(kCurrent, kSkins, R"("lastLoginBonusDate":"2023/12/31",)")},
        PartCase{"NoDate", Record(kCurrent, kSkins, "")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusStore, EveryUnreadableVersionIsKeptOnceAndNoneOverwritesAnother) {
    PS::playStatus = PlayStatus::Home;
    std::vector<std::string> versions;
    for (int i = 0; i < 7; ++i) {
        versions.push_back("{\"coins\":" + std::to_string(i) + ",");
        // Loading the same text twice must not use up a second place among the copies.
        for (int again = 0; again < 2; ++again) {
            t.store().Set(PS::kSaveKey, versions.back());
            EXPECT_ANY_THROW(PS::Load());
        }
        // Moves the clock on, so that the versions are not all kept at the same moment.
        t.StepSeconds(1.0);
    }
    std::vector<std::string> kept;
    for (const auto& key : UnreadableCopies::Keys(t.store(), PS::kSaveKey)) kept.push_back(t.store().GetString(key));
    // Keys come oldest first, which lets the copies be compared with the tail of the versions. The
    // subtraction needs at least as many versions as copies are kept, so a larger kKeptCopies may
    // call for more than 7 passes.
    EXPECT_EQ(kept, std::vector<std::string>(versions.end() - UnreadableCopies::kKeptCopies, versions.end()))
        << "each version once, the newest few";
}

TEST_F(StatusStore, CreationStepBuildsInitialDataOnceThenReloadsTheRecord) {
    auto status = SceneObject::Create("status");
    status->AddComponent<PlayerStatus>();
    t->Adopt(status);
    EXPECT_EQ(PS::optionData.volume, 0.6f);
    EXPECT_EQ(PS::optionData.quality, 2);
    EXPECT_EQ(PS::originalScreenWidth, 1080);
    EXPECT_FALSE(t.store().HasKey(PS::kSaveKey));  // a fresh install writes nothing yet

    // Home marks a later scene, so the next creation step loads the record instead of building
    // initial data.
    PS::playStatus = PlayStatus::Home;
    PS::Coins(30);
    // The 30 was stored by the setter above. Clearing the field shows that the second component
    // reads it back.
    PS::coins = 0;
    t->Adopt(SceneObject::Create("next scene"))->AddComponent<PlayerStatus>();
    EXPECT_EQ(PS::coins, 30);
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);
}

TEST_F(StatusStore, QuitSaves) {
    t->Adopt(SceneObject::Create("status"))->AddComponent<PlayerStatus>();
    PS::coins = 77;
    // No Save is called here; the component reacts to the quit message by writing the record.
    t->SendApplicationQuit();
    EXPECT_NE(Stored().find("\"coins\":77"), std::string::npos);
}

class StatusStoreOnDisk : public ::testing::Test {
protected:
    // The process id keeps runs that go on at the same time out of each other's directory.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("grue-status-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(dir / "Screenshots"); }
    // The engine lives inside each test body, so it is gone before its directory is removed.
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the album is listed. The content is no real picture.
    void AddPicture(const char* name) { std::ofstream(dir / "Screenshots" / name) << "png"; }
};

TEST_F(StatusStoreOnDisk, FreshGameEmptiesTheAlbumButKeepsBonusWeights) {
    testing::TestEngine t(1, DateTime::FromCivil(2026, 1, 1), dir);
    AddPicture("2024-03-05_21-07-09.png");
    PS::playerSkins = {SkinData{PlayerSkin::gu002, {}, 3}};
    PS::screenShotDatas = {ScreenShotData{}};
    PS::coins = 9;
    PS::bonusProb = 0.4f;
    // Clears the skins and the album, deletes the picture files too, and writes the new record at
    // once. The bonus weight of 0.4 is left alone.
    PS::ResetSaveData();
    EXPECT_TRUE(PS::playerSkins.empty());
    EXPECT_TRUE(PS::screenShotDatas.empty());
    EXPECT_TRUE(ScreenShot::GetScreenShotFiles().empty());
    EXPECT_EQ(PS::bonusProb, 0.4f);
    EXPECT_NE(t.store().GetString(PS::kSaveKey).find("\"coins\":0"), std::string::npos);
}

TEST_F(StatusStoreOnDisk, DebugBuildReplacesARecordOfAnotherVersion) {
    testing::TestEngine t(1, DateTime::FromCivil(2026, 1, 1), dir);
    AddPicture("2024-03-05_21-07-09.png");
    PS::debugOn = true;
    PS::InitializeData();
    PS::coins = 3;
    // Version 0.9 differs from the running 1.0.0. With debugOn set, the 500 coins are not taken
    // over; the state in memory, with its 3 coins, is written over the record and the album is
    // emptied.
    t.store().Set(PS::kSaveKey, R"({"coins":500,"currentSkin":"gu002","version":"0.9"})");
    PS::Load();
    EXPECT_EQ(PS::coins, 3);
    EXPECT_NE(t.store().GetString(PS::kSaveKey).find("\"version\":\"1.0.0\""), std::string::npos);
    EXPECT_TRUE(ScreenShot::GetScreenShotFiles().empty());
}

class SkinQueries : public ::testing::Test {
protected:
    // The templates are registered before the catalogue component is created, and the queries then
    // work without an engine step.
    void SetUp() override {
        RegisterSkinTemplates();
        t->CreateObject("catalogue")->AddComponent<PlayerSkinTemplates>();
    }
    // Replaces the owned list and keeps the given order, with no sorting, so the indexes in a test
    // follow its argument list.
    static void Own(std::initializer_list<PlayerSkin> skins) {
        PS::playerSkins.clear();
        for (PlayerSkin s : skins) PS::playerSkins.push_back(SkinData{s, {}, 0});
    }
    testing::TestEngine t;
};

TEST_F(SkinQueries, IndexesFollowTheOwnedListByKind) {
    Own({PlayerSkin::gu0001, PlayerSkin::gu003, PlayerSkin::gu040});
    PS::currentSkin = PlayerSkin::gu040;
    // gu040 is third in the whole owned list, hence 2, but first among the owned season skins,
    // hence 0 below. The other two are the normal ones.
    EXPECT_EQ(PS::GetCurrentSkinIndex(), 2);
    EXPECT_EQ(PS::GetNormalSkinCount(), 2);
    EXPECT_EQ(PS::GetCurrentSeasonSkinIndex(), 0);
    EXPECT_EQ(PS::GetCurrentSpecialSkinIndex(), -1);  // a season skin has no place among the special ones
    EXPECT_EQ(PS::GetCurrentSpecialSkinIndexWithOffset(), PS::GetCurrentSpecialSkinIndex());
    EXPECT_EQ(PS::GetCurrentSkinObject()->name(), "gu040");
    PS::skinOffset = 2;
    EXPECT_EQ(PS::GetCurrentSkinIndexWithOffset(), 5);
    // gu059 is not owned, so it has no index.
    PS::currentSkin = PlayerSkin::gu059;
    EXPECT_EQ(PS::GetCurrentSkinIndex(), -1);
}

TEST_F(SkinQueries, SpecialGruesUnlockInCatalogueOrder) {
    Own({PlayerSkin::gu0001});
    // None of the seven special skins is owned yet, and the next one to unlock is the first of
    // them in the catalogue.
    EXPECT_EQ(PS::GetLockedSpecialGrueCount(), 7);
    EXPECT_EQ(PS::GetNextUnlockSpeciralGrue()->name(), "gu036");
    EXPECT_EQ(PS::GetNextUnlockSpeciralGrueRidadazuvCount(), 3);
    // With the seven special skins owned, nothing is left to unlock. Callers get a null object and
    // -1 and have to expect both.
    Own({PlayerSkin::gu036, PlayerSkin::gu017, PlayerSkin::gu018, PlayerSkin::gu019, PlayerSkin::gu057,
         PlayerSkin::gu058, PlayerSkin::gu059});
    EXPECT_EQ(PS::GetNextUnlockSpeciralGrue(), nullptr);
    EXPECT_EQ(PS::GetNextUnlockSpeciralGrueRidadazuvCount(), -1);
}

TEST_F(SkinQueries, ASecondCatalogueRemovesItself) {
    auto* first = PlayerSkinTemplates::Instance;
    auto size = first->playerSkinTemplates.size();
    t->CreateObject("second")->AddComponent<PlayerSkinTemplates>();
    // The second catalogue is gone after this step, and it has neither taken over the instance nor
    // added templates to the first.
    t.Step();
    EXPECT_EQ(PlayerSkinTemplates::Instance, first);
    EXPECT_EQ(first->playerSkinTemplates.size(), size);
    EXPECT_EQ(t->Find("second"), nullptr);
}

}  // namespace
}  // namespace grue
