#include <gtest/gtest.h>

#include <memory>

#include "RecordingPlatform.h"
#include "content/text/TextTables.h"
#include "content/ui/AchievementScreen.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/GameServicesScreens.h"
#include "platform/ui/Text.h"
#include "services/AchievementUIManager.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The achievements screen over what the platform knows: a secret revealed, a secret still kept,
// one unlocked, one on its way.
struct AchievementScreen : ::testing::Test {
    void SetUp() override {
        RegisterTextTables();
        platform->known = {{"Companion", false, true, 0.0},
                           {"DeathGame", true, true, 100.0},
                           {"FragileLife", false, false, 37.5}};
        GameServicesPlatform::Activate(platform);
        t->scenes().Register("Achievements",
                             SceneRecipe{{[](Scene& scene) { scene.AddRoot(BuildAchievementScreen()); }}});
        t->scenes().LoadScene("Achievements");
        t.Step(2);
        manager = t->Find("AchievementCanvas")->GetComponent<AchievementUIManager>();
        GameServicesScreens::AchievementsRequested().Raise();
    }
    // The row showing the achievement at this place of the list, turning pages as needed.
    const AchievementUIManager::Row& RowOf(std::size_t place) {
        std::size_t perPage = manager->rows.size();
        for (std::size_t page = 0; page < place / perPage; ++page) manager->NextPage();
        return manager->rows[place % perPage];
    }

    testing::TestEngine t;
    std::shared_ptr<testing::RecordingPlatform> platform = std::make_shared<testing::RecordingPlatform>();
    AchievementUIManager* manager = nullptr;
};

TEST_F(AchievementScreen, EachRowShowsItsAchievementAndSecretsStaySecretUntilRevealed) {
    struct Case {
        std::size_t place;  // in the list
        const char* title;
        const char* progress;
        bool tick;
    };
    const Case cases[] = {
        {1, "？？？", "0%", false},  // WhatsTheMonthNow, hidden
        {2, "Death Game", "100%", true},
        {3, "Fragile Life", "37%", false},  // never rounded up
        {19, "Companion", "0%", false},     // revealed
        {20, "？？？", "0%", false},         // DontShootAlly, hidden
    };
    for (const Case& c : cases) {
        manager->Open();  // back to the first page
        const AchievementUIManager::Row& row = RowOf(c.place);
        EXPECT_EQ(row.title->text(), c.title) << c.place;
        EXPECT_EQ(row.progress->text(), c.progress) << c.place;
        EXPECT_EQ(row.tick->activeSelf(), c.tick) << c.place;
    }
    EXPECT_EQ(manager->pageText->text(), "2 / 2");
    manager->NextPage();
    EXPECT_EQ(manager->pageText->text(), "1 / 2");
}

}  // namespace
}  // namespace grue
