/*
 * Checks the skin gallery: which Grues stand where, what the tabs, carousels and texts show for a
 * given save, and that a choice reaches the save, the camera and the next run. The Gallery fixture
 * writes a save, loads the scene and keeps its screen and camera; tests then tap tabs or select
 * cells, step frames and compare. A separate test guards the catalogue order that the gallery's
 * indices depend on, and the last two go through home screen, gallery and run in a whole game.
 * PlayerStatus is static and shared by them all, so it is filled and saved before a scene is
 * loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/SkinScene.h"
#include "content/skins/SkinCatalogue.h"
#include "content/text/TextTables.h"
#include "gacha/SkinCamera.h"
#include "gacha/SkinGenerator.h"
#include "gacha/SkinSceneUIManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITree.h"
#include "bot/AutoPlayerGallery.h"
#include "player/Player.h"
#include "player/PlayerModel.h"
#include "scenes/SceneNames.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"
#include "support/GameRun.h"
#include "support/SavedGame.h"
#include "support/TestEngine.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

using PS = PlayerStatus;
using Skins = std::vector<PlayerSkin>;
const std::string kUnknown = SkinSceneUIManager::kUnknown;

// Puts all deaths under one cause and leaves the list empty for zero deaths. Owned(gu002, 7, 42)
// is later shown as 7 deaths and 42M.
SkinData Owned(PlayerSkin skin, int deaths = 0, int best = 0) {
    SkinData data{skin, {}, best};
    if (deaths > 0) data.deathDatas.push_back({CauseOfDeath::Drowned, deaths});
    return data;
}

// The gallery scene over a save, opened as the home screen's button opens it.
class Gallery : public ::testing::Test {
protected:
    Gallery() : ui_(t.engine()) {
        RegisterTextTables();
        RegisterSkinTemplates();
        RegisterSkinScene(t->scenes());
    }

    // The language is fixed to ENG because the cases compare English names. The function returns
    // void because the ASSERT macros need that.
    void Open(std::vector<SkinData> owned, PlayerSkin current, int grueCoins = 0) {
        PS::optionData.language = "ENG";
        PS::playerSkins = std::move(owned);
        PS::currentSkin = current;
        PS::grueCoins = grueCoins;
        PS::Save();  // the scene's status store loads the save
        PS::playStatus = PlayStatus::Skin;
        t->scenes().LoadScene(kSkinScene);
        t.Step(2);
        screen = SkinSceneUIManager::Instance;
        camera = SkinCamera::Instance;
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(camera, nullptr);
    }
    // Goes through the real input path: a finger at the centre of the object's rectangle, so the
    // object must be on screen and not covered by another.
    void Tap(const std::string& name) {
        // The rectangle is read right after this, so the layout has to be up to date or the finger
        // would land in an old place.
        UITree::Layout();
        SceneObject* object = t->Find(name);
        ASSERT_NE(object, nullptr) << name;
        glm::vec2 at = object->GetComponent<UIRect>()->screenRect().center();
        t->input().FingerDown(0, at);
        // Press and release fall into different frames, so that the UI sees each of them.
        t.Step();
        t->input().FingerUp(0, at);
        t.Step(2);
    }
    // Finds the carousel that is active now, so it must be asked again after a tab press. It
    // returns a reference and therefore throws when none is active.
    Carousel& Shown() {
        for (auto& view : screen->scrollViews) {
            if (view.scrollView->gameObject()->activeSelf()) return *view.scrollView;
        }
        throw std::logic_error("no carousel shown");
    }
    // The Grues standing in the row at that z, by x.
    std::vector<SceneObject*> Row(float z) {
        std::vector<SceneObject*> row;
        for (PlayerModel* model : t->FindObjectsOfType<PlayerModel>()) {
            // Half a unit of tolerance is enough to pick one row, since the rows are compared at z
            // = 0, -d and -2d, with d the distance between kinds.
            if (std::abs(model->gameObject()->position().z - z) < 0.5f) row.push_back(model->gameObject());
        }
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->position().x < b->position().x; });
        return row;
    }
    static bool Silhouette(SceneObject& model) {
        const auto& shadow = SkinGenerator::Instance->shadowTexture;
        auto renderers = model.GetComponentsInChildren<Renderer>(true);
        // all_of is true for an empty range, so a model without renderers is ruled out first. One
        // renderer with its normal texture or a shine is enough to make the answer false.
        return !renderers.empty() && std::all_of(renderers.begin(), renderers.end(), [&](Renderer* r) {
            return r->material().mainTexture() == shadow && r->material().GetFloat("_Smoothness") == 0.0f &&
                   r->material().GetColor("_SpecularColor") == glm::vec4(0, 0, 0, 1);
        });
    }
    std::string Saved() { return t.store().GetString(PS::kSaveKey); }

    // Declared before ui_, which is constructed from its engine: members are built in this order
    // and destroyed in reverse.
    testing::TestEngine t;
    UISystem ui_;
    SkinSceneUIManager* screen = nullptr;
    SkinCamera* camera = nullptr;
};

TEST_F(Gallery, OwnedGruesStandInTheirRowsAndEverySpecialGrueBehindThemLockedOnesAsSilhouettes) {
    // Three normal Grues and one special one are owned, and no season Grue. So the front row has
    // three models, the middle row none, and the back row one for each special template.
    Open({Owned(PlayerSkin::gu0001), Owned(PlayerSkin::gu002), Owned(PlayerSkin::gu005),
          Owned(PlayerSkin::gu017)},
         PlayerSkin::gu002);
    float g = SkinGenerator::Instance->generateDistance;
    float d = SkinGenerator::Instance->generateGrueTypeDistance;
    auto normal = Row(0.0f);
    ASSERT_EQ(normal.size(), 3u);
    // Places are counted over the owned Grues only: gu0001 at 0, gu002 at g and gu005 at 2g.
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(normal[i]->position().x, g * i);
    // rfind with position 0 is a prefix test, so the model's name may go on after the skin's.
    EXPECT_EQ(normal[2]->name().rfind("gu005", 0), 0u) << "no gap for the Grues not owned";
    EXPECT_TRUE(Row(-d).empty());
    auto special = Row(-2.0f * d);
    const auto& specials = PlayerSkinTemplates::Instance->playerSpecialSkinTemplates;
    ASSERT_EQ(special.size(), specials.size());
    // The models are sorted by x and must follow the catalogue order, so index i means the same
    // Grue in both lists.
    for (std::size_t i = 0; i < special.size(); ++i) {
        bool owned = specials[i]->name() == "gu017";
        EXPECT_EQ(Silhouette(*special[i]), !owned) << specials[i]->name();
        // Each Grue rides its float's first child.
        EXPECT_EQ(special[i]->parent()->parent()->name(), "Float");
    }
    EXPECT_EQ(screen->numberText->text(),
              "3/" + std::to_string(PlayerSkinTemplates::Instance->playerNormalSkinTemplates.size()));
    EXPECT_EQ(camera->currentLineIndex, 1);
    EXPECT_EQ(camera->currentColumnIndex, 0);
    EXPECT_EQ(Shown().selectedIndex(), 1);
}

// What the tabs and the carousels show, for the saves whose cases go wrong most easily.
struct GalleryCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<SkinData> owned;
    PlayerSkin current;
    int grueCoins;
    // A tab pressed, or (tab empty) a special cell selected, after opening.
    std::string tab;
    // A negative value selects no cell.
    int specialCell;
    PlayerSkin currentAfter;
    // Is -1 unless a locked special Grue is being looked at. It then counts among the locked ones:
    // 0 for the first, and 1 for cell 2 when one special Grue is owned.
    int skinOffset;
    // The column is the kind (0 normal, 1 season, 2 special) and the line the place within it. The
    // line is -1 when the current Grue is not owned.
    int line, column;
    std::string deaths, distance, grueName, number;
    bool locked;
    // Coins held against coins needed, such as 2/3 with two coins. It is compared only when locked
    // is true.
    std::string progress;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GalleryCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const GalleryCase& c, std::ostream* out) {
    *out << c.name;
}

// Gallery already derives from Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class GalleryCases : public Gallery, public ::testing::WithParamInterface<GalleryCase> {};

TEST_P(GalleryCases, ShowWhatTheSaveHolds) {
    const GalleryCase& c = GetParam();
    // Created before Open, so that messages logged while the scene is being built are caught too.
    LogCapture log;
    Open(c.owned, c.current, c.grueCoins);
    // The tab comes first because Shown() returns the carousel of the tab that is open.
    if (!c.tab.empty()) Tap(c.tab);
    if (c.specialCell >= 0) {
        Shown().SelectCell(c.specialCell);
        t.Step();
    }
    t.StepSeconds(1.0);  // the lock's fade-in and the camera's glide

    EXPECT_EQ(PS::currentSkin, c.currentAfter);
    EXPECT_EQ(PS::skinOffset, c.skinOffset);
    EXPECT_EQ(camera->currentLineIndex, c.line);
    EXPECT_EQ(camera->currentColumnIndex, c.column);
    EXPECT_EQ(screen->deathCountText->text(), c.deaths);
    EXPECT_EQ(screen->maxDistanceText->text(), c.distance);
    EXPECT_EQ(screen->nameText->text(), c.grueName);
    EXPECT_EQ(screen->nameTextShadow->text(), c.grueName);
    EXPECT_EQ(screen->numberText->text(), c.number);
    EXPECT_EQ(screen->lockedImage->activeSelf(), c.locked);
    EXPECT_FLOAT_EQ(screen->canvasGroup->alpha, c.locked ? 1.0f : 0.0f);
    if (c.locked) EXPECT_EQ(screen->lockedProgressText->text(), c.progress);
    EXPECT_FALSE(log.Contains("WTF")) << "nothing fails on the way";
    EXPECT_FALSE(log.Contains("out of range"));
}

// The number of normal Grues in the catalogue. With the 12 season and 7 special ones in the cases
// it makes the 56 that the catalogue test expects.
const std::string kNormals = "/37";

// The values stand in the order of GalleryCase's fields. In the cap case 99999990 + 20 = 100000010
// deaths, shown as 99999999. In the case with gu040 and gu017 the season Grue gu040 does not count
// for the special tab, so gu017 is chosen and the number is 1/7. An empty season tab leaves the
// current skin as it was and shows unknown records with no name, and a locked special Grue is
// shown without becoming the current one.
INSTANTIATE_TEST_SUITE_P(
    Gallery, GalleryCases,
    ::testing::Values(
        GalleryCase{"ANormalGrueWithItsRecords",
                    {Owned(PlayerSkin::gu0001), Owned(PlayerSkin::gu002, 7, 42)},
                    PlayerSkin::gu002,
                    0,
                    "",
                    -1,
                    PlayerSkin::gu002,
                    -1,
                    1,
                    0,
                    "7",
                    "42M",
                    "Pink Grue",
                    "2" + kNormals,
                    false,
                    ""},
        GalleryCase{
            "DeathsBeyondTheCapShowTheCap",
            {SkinData{PlayerSkin::gu0001, {{CauseOfDeath::Drowned, 99999990}, {CauseOfDeath::Lava, 20}}, 0}},
            PlayerSkin::gu0001,
            0,
            "",
            -1,
            PlayerSkin::gu0001,
            -1,
            0,
            0,
            "99999999",
            "0M",
            "Grue",
            "1" + kNormals,
            false,
            ""},
        GalleryCase{"TheSeasonTabWithNoSeasonGrue",
                    {Owned(PlayerSkin::gu0001, 3, 9)},
                    PlayerSkin::gu0001,
                    0,
                    "SeasonTab",
                    -1,
                    PlayerSkin::gu0001,
                    -1,
                    0,
                    1,
                    kUnknown,
                    kUnknown + "M",
                    "",
                    "0/12",
                    false,
                    ""},
        GalleryCase{"TheSpecialTabWithNoSpecialGrueShowsTheFirstLocked",
                    {Owned(PlayerSkin::gu0001)},
                    PlayerSkin::gu0001,
                    2,
                    "SpecialTab",
                    -1,
                    PlayerSkin::gu0001,
                    0,
                    0,
                    2,
                    kUnknown,
                    kUnknown + "M",
                    "Golden Grue",
                    "0/7",
                    true,
                    "2/3"},
        GalleryCase{"TheSpecialTabChoosesTheFirstOwnedSpecialGrue",
                    {Owned(PlayerSkin::gu0001), Owned(PlayerSkin::gu040), Owned(PlayerSkin::gu017, 5, 80)},
                    PlayerSkin::gu0001,
                    0,
                    "SpecialTab",
                    -1,
                    PlayerSkin::gu017,
                    -1,
                    0,
                    2,
                    "5",
                    "80M",
                    "Crystal Grue",
                    "1/7",
                    false,
                    ""},
        GalleryCase{"ALockedSpecialCellIsLookedAtNotChosen",
                    {Owned(PlayerSkin::gu0001), Owned(PlayerSkin::gu036)},
                    PlayerSkin::gu036,
                    4,
                    "",
                    2,
                    PlayerSkin::gu036,
                    1,
                    2,
                    2,
                    kUnknown,
                    kUnknown + "M",
                    "Shadow Grue",
                    "1/7",
                    true,
                    "4/10"},
        // An old or hand-made save whose current Grue is not among the owned ones.
        GalleryCase{"ACurrentGrueNotOwnedShowsUnknown",
                    {Owned(PlayerSkin::gu0001, 3, 9)},
                    PlayerSkin::gu002,
                    0,
                    "",
                    -1,
                    PlayerSkin::gu002,
                    -1,
                    -1,
                    0,
                    kUnknown,
                    kUnknown + "M",
                    "",
                    "1" + kNormals,
                    false,
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gallery, ChoosingAnOwnedGrueSavesItAndChoosingItAgainDoesNothing) {
    Open({Owned(PlayerSkin::gu0001), Owned(PlayerSkin::gu002), Owned(PlayerSkin::gu003)}, PlayerSkin::gu0001);
    Carousel& carousel = Shown();
    carousel.SelectCell(2);
    t.Step();
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu003);
    EXPECT_NE(Saved().find("\"currentSkin\":\"gu003\""), std::string::npos);
    EXPECT_EQ(camera->currentLineIndex, 2);

    // A marker in place of the save: any further save would overwrite it, so finding it unchanged
    // proves that nothing was written.
    t.store().Set(PS::kSaveKey, "untouched");
    carousel.SelectCell(2);
    t.Step();
    EXPECT_EQ(Saved(), "untouched");
}

TEST_F(Gallery, TheCameraGlidesToTheChosenGrueAndStops) {
    Open({Owned(PlayerSkin::gu0001), Owned(PlayerSkin::gu002)}, PlayerSkin::gu0001);
    glm::vec3 start = camera->gameObject()->position();
    EXPECT_EQ(start, camera->newPos) << "placed at once on opening";
    Shown().SelectCell(1);
    // After a single frame the camera must be strictly between start and goal; a jump would
    // already be at newPos.
    t.Step();
    float x = camera->gameObject()->position().x;
    EXPECT_GT(x, start.x);
    EXPECT_LT(x, camera->newPos.x);
    t.StepSeconds(3.0);
    // Moving one cell on shifts the goal by one xMoveDistance. The tolerance allows for a glide
    // that ends very close to the goal.
    EXPECT_NEAR(camera->gameObject()->position().x, start.x + camera->xMoveDistance, 1e-3f);
}

// Within each kind the catalogue lists the Grues by ascending skin value, the order the owned
// list keeps: otherwise the gallery's carousel, camera and models would disagree.
TEST(SkinCatalogue, EachKindListsItsGruesByAscendingSkinValue) {
    testing::TestEngine t;
    RegisterSkinTemplates();
    auto catalogue = SceneObject::Create("PlayerSkinTemplates");
    catalogue->AddComponent<PlayerSkinTemplates>();
    t->Instantiate(*catalogue);
    const PlayerSkinTemplates& skins = *PlayerSkinTemplates::Instance;
    for (const auto* list : {&skins.playerNormalSkinTemplates, &skins.playerSeasonSkinTemplates,
                             &skins.playerSpecialSkinTemplates}) {
        std::vector<int> values;
        // The template's name is parsed as a PlayerSkin, so each template must be named exactly
        // like its enumerator.
        for (const auto& skin : *list) values.push_back(static_cast<int>(Parse<PlayerSkin>(skin->name())));
        // front() is evaluated only when the check fails, and an empty list counts as sorted, so
        // it is not called on one.
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << list->front()->name();
    }
    // Adding a Grue to the catalogue changes this sum, and also the totals written in the gallery
    // cases.
    EXPECT_EQ(skins.playerNormalSkinTemplates.size() + skins.playerSeasonSkinTemplates.size() +
                  skins.playerSpecialSkinTemplates.size(),
              56u);
}

// From the home screen to the gallery and back: the Grue chosen there is the next run's, in
// its own terrain theme.
TEST(SkinScene, TheGrueChosenInTheGalleryPlaysTheNextRunInItsTheme) {
    testing::GameRun run({});
    testing::SaveReturningPlayer();
    PS::playerSkins.push_back(Owned(PlayerSkin::gu040));
    PS::Save();
    run.t->scenes().LoadScene(kPlayScene);
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }));

    ASSERT_TRUE(run.Press("SkinButton"));
    // Waits for playable as well as for the scene, because touches are ignored until the
    // transition is over.
    ASSERT_TRUE(
        run.StepUntil([&] { return run.t->scenes().activeSceneName() == kSkinScene && PS::playable; }, 3.0));
    EXPECT_EQ(PS::playStatus, PlayStatus::Skin);
    // Opening the tab is enough to choose gu040, as the first owned Grue of a kind is taken
    // without a cell being selected.
    ASSERT_TRUE(run.Press("SeasonTab"));
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu040);
    ASSERT_TRUE(run.Press("BackButton"));
    ASSERT_TRUE(run.StepUntil([&] { return run.AtHome(); }, 3.0));

    SceneObject* model = run.player()->m_transform.get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name().rfind("gu040", 0), 0u);
    // The theme is compared with the chosen Grue's own pattern, so the test holds whatever pattern
    // the catalogue gives it.
    auto* chosen = PS::GetCurrentSkinObject()->GetComponent<PlayerModel>();
    EXPECT_EQ(TerrainGenerator::Instance->terrainPattern, chosen->terrainPattern);
}

}  // namespace
}  // namespace grue

namespace grue {
namespace {

// The bot plays on through the gallery: after a few deaths it goes there from the home screen,
// chooses its next Grue by touch, comes home and runs in it.
TEST(SkinScene, TheBotVisitsTheGalleryEveryFewDeathsAndPlaysOnInItsNextGrue) {
    // The fixed seed is there to keep the bot's run repeatable.
    testing::GameRun run({.autoplay = true, .seed = 3});
    testing::SaveReturningPlayer();
    // Coins held below the gacha's price: the bot's Grues stay the two it owns.
    PS::maxCoin = 20;
    PS::playerSkins.push_back(Owned(PlayerSkin::gu002));
    PS::Save();
    run.t->scenes().LoadScene(kPlayScene);
    int deaths = 0;
    bool dead = false;
    // Counts deaths while it waits. The status stays Dead for many frames, so only the change to
    // Dead adds one: Dead, Dead, Home, Dead counts as two. It has to be polled often enough to see
    // the status leave Dead in between.
    auto inGallery = [&] {
        bool now = PS::playStatus == PlayStatus::Dead;
        if (now && !dead) ++deaths;
        dead = now;
        return run.t->scenes().activeSceneName() == kSkinScene;
    };
    ASSERT_TRUE(run.StepUntil(inGallery, 900.0));
    EXPECT_EQ(deaths, AutoPlayerGallery::kDeathsPerVisit);
    // On arrival the old Grue is still current. The change to gu002 is checked only after the bot
    // has chosen, gone home and started to play.
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu0001);
    ASSERT_TRUE(run.StepUntil([&] { return PS::playStatus == PlayStatus::Playing; }, 30.0));
    EXPECT_EQ(PS::currentSkin, PlayerSkin::gu002);
    EXPECT_EQ(run.player()->m_transform->name().rfind("gu002", 0), 0u);
}

}  // namespace
}  // namespace grue
