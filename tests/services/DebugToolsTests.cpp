/*
 * Tests the debug tools from the inside out: first the button actions alone, then the long press
 * that opens the panel, then the whole path through a running game. The actions work on the static
 * PlayerStatus and share one text, inputText, which is both the value a setter parses and the
 * place where a switch shows its new state. That is why the tests check the text as well as the
 * state after a press. Time comes from the test engine's clock, so holding a finger for seconds
 * needs no real waiting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Log.h"
#include "platform/ui/ImGuiPanel.h"
#include "services/DebugButton.h"
#include "services/DebugPanel.h"
#include "services/HiddenDebugButton.h"
#include "state/PlayerStatus.h"
#include "support/GameRun.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// With zero deaths the list stays empty instead of holding an entry with count 0. The tests rely
// on that difference: a skin without an entry has no count to overwrite.
SkinData Owned(PlayerSkin skin, int deaths) {
    SkinData s{skin, {}, 0};
    if (deaths > 0) s.deathDatas.push_back(DeathData{CauseOfDeath::Accident, deaths});
    return s;
}

TEST(DebugButton, EachActionDoesItsOneThingAndAFailureIsLoggedAndChangesNothing) {
    struct Case {
        const char* text;
        DebugButton::Action action;
        std::function<bool()> holds;
        const char* shows;    // the text afterwards
        const char* warning;  // the logged failure, or null
    };
    // Number parsing takes spaces around the digits and a leading sign, but refuses "12x" as a
    // whole instead of reading 12. 99999999999 is beyond the Int32 maximum of 2147483647 and gets
    // a message of its own. Setters leave the text as typed; switches replace it. DisableRedavivo
    // shows "OFF" when its flag turns true, because the text tells the state of the thing
    // disabled, not of the flag.
    const Case cases[] = {
        {" 1234 ", &DebugButton::SetCoins, [] { return PlayerStatus::coins == 1234; }, " 1234 ", nullptr},
        {"abc", &DebugButton::SetCoins, [] { return PlayerStatus::coins == 5; }, "abc",
         "Input string was not in a correct format."},
        {"12x", &DebugButton::SetSpecialCoins, [] { return PlayerStatus::grueCoins == 0; }, "12x",
         "Input string was not in a correct format."},
        {"99999999999", &DebugButton::SetCoins, [] { return PlayerStatus::coins == 5; }, "99999999999",
         "Value was either too large or too small for an Int32."},
        {"+77", &DebugButton::SetSpecialCoins, [] { return PlayerStatus::grueCoins == 77; }, "+77", nullptr},
        {"-30", &DebugButton::SetScoreOffset, [] { return PlayerStatus::scoreOffset == -30; }, "-30",
         nullptr},
        {"gu005", &DebugButton::SetNextGacha, [] { return PlayerStatus::nextSkinCode == "gu005"; }, "gu005",
         nullptr},
        {"9", &DebugButton::SetCurrentSkinDeathCount,
         [] { return PlayerStatus::playerSkins[0].deathDatas[0].count == 9; }, "9", nullptr},
        {"", &DebugButton::SetInvincible, [] { return PlayerStatus::invincible; }, "ON", nullptr},
        {"", &DebugButton::DisableRedavivo, [] { return PlayerStatus::disableRedavIvo; }, "OFF", nullptr},
        {"", &DebugButton::ManyMagicCircle, [] { return PlayerStatus::manyMagicCircle; }, "ON", nullptr},
    };
    for (const Case& c : cases) {
        testing::TestEngine t;
        // The failing coin cases expect to find this 5 again, which shows that nothing was
        // written. The one skin has a death entry with count 2, which the death count case turns
        // into 9.
        PlayerStatus::coins = 5;
        PlayerStatus::playerSkins = {Owned(PlayerSkin::gu0001, 2)};
        LogCapture capture;
        DebugButton button;
        button.inputText = c.text;
        // A failed parse must not escape from Press as an exception; it has to end as a logged
        // warning.
        button.Press(c.action);
        EXPECT_TRUE(c.holds()) << c.text;
        EXPECT_EQ(button.inputText, c.shows) << c.text;
        bool warned = false;
        // One warning among the lines is enough, so a case that should succeed fails here on a
        // warning of whatever text.
        for (const LogLine& line : capture.lines()) warned |= line.level == LogLevel::Warning;
        EXPECT_EQ(warned, c.warning != nullptr) << c.text;
        if (c.warning) EXPECT_TRUE(capture.Contains(c.warning)) << c.text;
    }
}

TEST(DebugButton, SwitchesFlipBackAndACurrentSkinWithoutDeathsIsAnIndexError) {
    testing::TestEngine t;
    DebugButton button;
    button.Press(&DebugButton::SetInvincible);
    button.Press(&DebugButton::SetInvincible);
    EXPECT_FALSE(PlayerStatus::invincible);
    EXPECT_EQ(button.inputText, "OFF");

    // Zero deaths means no entry, so setting the count has nothing to index. The press must log
    // one warning and must not create an entry.
    PlayerStatus::playerSkins = {Owned(PlayerSkin::gu0001, 0)};
    LogCapture capture;
    button.inputText = "9";
    button.Press(&DebugButton::SetCurrentSkinDeathCount);
    // Stops the test here if nothing was logged, since the next check reads the first line.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_TRUE(PlayerStatus::playerSkins[0].deathDatas.empty());
}

// The list starts with only gu003, owned with 4 deaths. Afterwards it must follow the order of the
// enum, so gu003 moves to its own place and keeps its deaths, while the added skins have none.
TEST(DebugButton, AllSkinsAddsTheMissingOnesKeepsTheOwnedOnesRecordsAndSaves) {
    testing::TestEngine t;
    PlayerStatus::playerSkins = {Owned(PlayerSkin::gu003, 4)};
    DebugButton().GetAllSkins();
    // The loop below indexes the enum members by position in the skin list, so the sizes must
    // match first.
    ASSERT_EQ(PlayerStatus::playerSkins.size(), EnumMembers<PlayerSkin>().size());
    for (std::size_t i = 0; i < PlayerStatus::playerSkins.size(); ++i) {
        PlayerSkin skin = EnumMembers<PlayerSkin>()[i].value;
        EXPECT_EQ(PlayerStatus::playerSkins[i], Owned(skin, skin == PlayerSkin::gu003 ? 4 : 0));
    }
    // gu002 was not owned at the start, so finding it in the stored text shows that the save came
    // after the skins were added.
    EXPECT_NE(t.store().GetString(PlayerStatus::kSaveKey).find("\"gu002\""), std::string::npos);
}

TEST(HiddenDebugButton, OpensThePanelOnlyInADebugBuildAndOnlyAfterTheWholePress) {
    struct Case {
        bool debugOn;
        double held;
        bool opens;
    };
    // The limit of 3.0 seconds is inclusive: 2.9 does not open the panel and 3.0 does. Outside a
    // debug build even 5.0 seconds do nothing.
    for (const Case c : {Case{false, 5.0, false}, Case{true, 2.9, false}, Case{true, 3.0, true}}) {
        testing::TestEngine t;
        PlayerStatus::debugOn = c.debugOn;
        PlayerStatus::playStatus = PlayStatus::Home;
        auto* hidden = t->CreateObject("spot")->AddComponent<HiddenDebugButton>();
        hidden->openTime = 3.0f;
        t.Step();
        hidden->PressStart();
        // The step that follows brings one frame of its own, so that frame is taken off here.
        // Without this, the 2.9 case would be held a little longer than it says.
        t.clock().AddPendingTime(c.held - t.clock().frameTime());
        t.Step();
        hidden->PressEnd();
        t.Step();
        EXPECT_EQ(PlayerStatus::playStatus == PlayStatus::Debug, c.opens) << c.debugOn << " " << c.held;
    }
}

// The whole way through the game's own screens, headless: the long press, typing into the panel
// with the editing keys, its buttons, and back home.
TEST(DebugPanel, APlayerOfADebugBuildOpensItTypesIntoItAndUsesItsButtons) {
    testing::GameRun game({});
    PlayerStatus::debugOn = true;
    // Stored before the launch so that the game loads it. The 3 coins are the value that must
    // survive the failed input further down.
    game.t.store().Set(PlayerStatus::kSaveKey,
                       R"({"coins":3,"grueCoins":0,"currentSkin":"gu0001","playerSkins":[{"skin":"gu0001",)"
                       R"("deathSaveDatas":[],"maxDistance":0}],"screenShotDatas":[],"lastLoginBonusDate":)"
                       R"("0001-01-01 00-00-00","version":"1.0.0"})");
    game.Launch();
    ASSERT_TRUE(game.StepUntil([&] { return game.AtHome(); }, 30.0));
    Input& input = game.t->input();

    Button* spot = game.ShownButton("HiddenDebugButton");
    ASSERT_NE(spot, nullptr);
    // Brings the rectangles up to date before the button's centre is read; the finger must land on
    // the spot itself.
    UITree::Layout();
    glm::vec2 at = spot->GetComponent<UIRect>()->screenRect().center();
    input.FingerDown(0, at);
    game.t.StepSeconds(3.1);
    input.FingerUp(0, at);
    game.t.Step(2);
    ASSERT_EQ(PlayerStatus::playStatus, PlayStatus::Debug);
    auto* panel = game.t->FindObjectOfType<DebugPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(ImGuiPanel::Enabled().size(), 1u);
    EXPECT_EQ(panel->debugButton.inputText, "OFF");  // the magic circles' state, at start

    // A failed ASSERT inside a lambda leaves only the lambda, so after a missing label the test
    // goes on to its next line.
    auto tap = [&](const char* label) {
        auto center = panel->WidgetCenter(label);
        ASSERT_TRUE(center) << label;
        game.Touch(*center);
    };
    LogCapture capture;
    tap(DebugPanel::kInputLabel);
    // Three presses clear the three letters of "OFF". Each key goes down and up with steps after
    // it, so that the panel sees them as separate presses.
    for (int i = 0; i < 3; ++i) {
        input.KeyDown(EditKey::Backspace);
        input.KeyUp(EditKey::Backspace);
        game.t.Step(2);
    }
    input.TypeText("abc");
    game.t.Step();
    EXPECT_EQ(panel->debugButton.inputText, "abc");
    tap("Coins");
    EXPECT_TRUE(capture.Contains("Input string was not in a correct format."));
    EXPECT_EQ(PlayerStatus::coins, 3);

    // The tap on Coins went to another widget, so the input field is tapped again before typing.
    // The refused "abc" is still there and again takes three presses to clear.
    tap(DebugPanel::kInputLabel);
    for (int i = 0; i < 3; ++i) {
        input.KeyDown(EditKey::Backspace);
        input.KeyUp(EditKey::Backspace);
        game.t.Step(2);
    }
    input.TypeText("1234");
    game.t.Step();
    tap("Coins");
    EXPECT_EQ(PlayerStatus::coins, 1234);
    // The switch writes its state over the typed 1234, as it is the same text the input field
    // edits.
    tap("Invincible");
    EXPECT_TRUE(PlayerStatus::invincible);
    EXPECT_EQ(panel->debugButton.inputText, "ON");

    // Closing must undo both effects of opening: the play status goes back to Home and no panel
    // stays enabled.
    tap(DebugPanel::kCloseLabel);
    game.t.Step(2);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Home);
    EXPECT_TRUE(ImGuiPanel::Enabled().empty());
}

}  // namespace
}  // namespace grue
