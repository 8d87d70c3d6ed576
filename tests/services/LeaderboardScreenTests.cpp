/*
 * Works the rankings screen as a player would and reads its texts back by their path under the
 * canvas. Scores go in through the active platform, the screen opens through GameServices or its
 * manager, and taps go through the engine's input. The fixture loads a scene with both the
 * services and the screen, since the scores need a platform that is already up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/text/TextTables.h"
#include "content/ui/LeaderboardScreen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/services/GameServicesPlatform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITree.h"
#include "services/GameServices.h"
#include "services/LeaderboardUIManager.h"
#include "state/PlayerProfile.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The rankings screen of the play scene, with the game services signed in.
class LeaderboardScreen : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTextTables();
        t->scenes().Register("Rankings", SceneRecipe{{[](Scene& scene) {
                                 auto services = SceneObject::Create("GameServices");
                                 services->AddComponent<GameServices>();
                                 scene.AddRoot(services);
                                 scene.AddRoot(BuildLeaderboardScreen());
                             }}});
        t->scenes().LoadScene("Rankings");
        t.Step(2);
        // Looked up after the steps, since the scene has to be loaded by then: `root` is
        // dereferenced on the next line.
        root = t->Find("LeaderboardCanvas");
        panel = root->Find("LeaderboardPanel");
    }

    void Report(const char* board, std::int64_t score) {
        GameServicesPlatform::Active()->ReportScore(board, score, nullptr);
    }
    std::string TextOf(const char* path) { return root->Find(path)->GetComponent<Text>()->text(); }
    // Layout runs first so that the rectangle is current. Press and release land on the same point
    // in separate steps, as a real tap spans frames.
    void Tap(SceneObject& widget) {
        UITree::Layout();
        glm::vec2 point = widget.GetComponent<UIRect>()->screenRect().center();
        t->input().FingerDown(0, point);
        t.Step();
        t->input().FingerUp(0, point);
        t.Step(2);
    }

    testing::TestEngine t;
    // Has to stay below `t`, whose engine it is built from; members are built in the order they
    // are declared.
    UISystem ui{t.engine()};
    SceneObject* root = nullptr;
    SceneObject* panel = nullptr;
};

TEST_F(LeaderboardScreen, TheRankingsButtonOpensBothBoardsBestFirst) {
    EXPECT_FALSE(panel->activeInHierarchy());
    // Reported out of order, so 150, 40, 12 on the screen shows that they were sorted.
    for (std::int64_t distance : {40, 150, 12}) Report("OrmolinDistanceRanking", distance);

    Engine::Current().FindObjectOfType<GameServices>()->ShowLeaderboard();
    t.Step();
    ASSERT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/DistanceScores"),
              "1. 150m  2026/01/01\n2. 40m  2026/01/01\n3. 12m  2026/01/01");
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/DeathsScores"), "-") << "no profile, no total";
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/Title"), "Rankings");
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/DistanceHeading"), "Distance");
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/DeathsHeading"), "Total deaths");
    // The open screen keeps touches from reaching the game behind it.
    EXPECT_TRUE(ui.IsPointerOverInteractable({20.0f, 20.0f}));

    Tap(*root->Find("LeaderboardPanel/Card/CloseButton"));
    EXPECT_FALSE(panel->activeInHierarchy());
    EXPECT_FALSE(ui.IsPointerOverInteractable({20.0f, 20.0f}));
}

// The death board hears each death's total before that death is counted: the screen shows the
// total as it is now, one number, and the ten best runs of the distance board.
TEST_F(LeaderboardScreen, EachOpeningShowsTheBestTenRunsTheCurrentDeathTotalAndTheLanguage) {
    auto* manager = root->GetComponent<LeaderboardUIManager>();
    auto* profile = t->CreateObject("Profile")->AddComponent<PlayerProfile>();
    t.Step();
    // Counts a death after reporting it, as the game does. The last round reports 11 and leaves
    // the profile at 12, so the 12 expected below can come from the profile but not from the
    // board.
    for (int deaths = 0; deaths < 12; ++deaths) {
        Report("OrmolinDeathRanking", deaths);
        Report("OrmolinDistanceRanking", deaths * 10);
        profile->AccidentDeathCount(profile->AccidentDeathCount() + 1);
    }
    manager->Open();
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/DeathsScores"), "12");
    std::string shown = TextOf("LeaderboardPanel/Card/DistanceScores");
    // Nine characters cover rank, distance and the two spaces, and leave out the date.
    EXPECT_EQ(shown.substr(0, 9), "1. 110m  ");
    // Nine breaks separate ten lines. Twelve runs from 0 to 110 were reported, so the two
    // shortest, 0 and 10, are missing.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 9);  // the best ten
    manager->Close();

    Report("OrmolinDeathRanking", 12);
    profile->AccidentDeathCount(profile->AccidentDeathCount() + 1);
    // The language changes while the screen is closed, so the title has to be looked up again on
    // opening.
    Localization::SelectLocale("JPN");
    manager->Open();
    t.Step();
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/DeathsScores"), "13");
    EXPECT_EQ(TextOf("LeaderboardPanel/Card/Title"), "ランキング");
}

}  // namespace
}  // namespace grue
