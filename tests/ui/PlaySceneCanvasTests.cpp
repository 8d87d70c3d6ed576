#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "content/scenes/GameSystems.h"
#include "content/skins/SkinCatalogue.h"
#include "content/text/TextTables.h"
#include "content/ui/PlaySceneCanvases.h"
#include "player/PlaySceneUIManager.h"
#include "options/LocalizationUtil.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITree.h"
#include "state/PlayerStatus.h"
#include "support/SavedGame.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using PS = PlayerStatus;

// The play scene's screens over the game's systems, opened at home as after a restart.
class PlaySceneScreens : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTextTables();
        RegisterSkinTemplates();
        SceneRecipe recipe;
        recipe.steps.push_back(AddGameSystems);
        recipe.steps.push_back(AddPlaySceneCanvases);
        t->scenes().Register("Screens", std::move(recipe));
        testing::SaveReturningPlayer();
        PS::playStatus = PlayStatus::Home;
        PS::playable = true;
        t->scenes().LoadScene("Screens");
        t.Step(2);
    }

    // "Root/child/grandchild", hidden or not.
    SceneObject* Widget(std::string_view path) {
        auto slash = path.find('/');
        for (const auto& root : t->activeScene().roots()) {
            if (root->name() != path.substr(0, slash)) continue;
            SceneObject* found =
                slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
            if (found) return found;
        }
        throw std::runtime_error("no widget " + std::string(path));
    }
    // Down and up at a point of the widget, given in fractions of its rectangle.
    void Tap(const char* path, glm::vec2 at = glm::vec2(0.5f)) {
        SceneObject* widget = Widget(path);
        ASSERT_TRUE(widget->activeInHierarchy()) << path;
        UITree::Layout();  // where the widget is on the screen as it is now (a quality change rescales it)
        Rect r = widget->GetComponent<UIRect>()->screenRect();
        glm::vec2 point = r.min() + at * r.size();
        t->input().FingerDown(0, point);
        t.Step();
        t->input().FingerUp(0, point);
        t.Step(2);
    }
    bool Shown(const char* path) { return Widget(path)->activeInHierarchy(); }
    float HomeAlpha() { return Widget("UICanvas/UIPanel")->GetComponent<TransparencyGroup>()->alpha; }
    std::string TextOf(const char* path) { return Widget(path)->GetComponent<Text>()->text(); }
    nlohmann::json Saved() { return nlohmann::json::parse(t.store().GetString(PS::kSaveKey)); }

    testing::TestEngine t;
    UISystem ui{t.engine()};
};

TEST_F(PlaySceneScreens, HomeScreenShowsAtHomeAndHidesDuringTheRun) {
    ASSERT_EQ(PS::playStatus, PlayStatus::Home);
    EXPECT_FALSE(Shown("TitleRoot/TitleCanvas"));
    EXPECT_FALSE(Shown("OptionCanvas"));
    EXPECT_EQ(HomeAlpha(), 1.0f);
    // No photo yet: the album has nothing to show.
    EXPECT_FALSE(Shown("UICanvas/UIPanel/PhotoButton"));

    // A button keeps the run from starting; the hint is only a picture, so a touch on it starts.
    Tap("UICanvas/UIPanel/SkinButton");
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);
    Tap("UICanvas/UIPanel/PlayHint");
    ASSERT_EQ(PS::playStatus, PlayStatus::Playing);
    t.Step();
    EXPECT_EQ(HomeAlpha(), 0.0f);
    Rect option = Widget("UICanvas/UIPanel/OptionButton")->GetComponent<UIRect>()->screenRect();
    EXPECT_FALSE(ui.IsPointerOverInteractable(option.center()));
}

// The home screen shows the stored coins and the longest run with any Grue, in the chosen
// language; the coin counter leaves with the home screen when the run starts.
TEST(PlaySceneHome, ShowsTheCoinsAndTheBestDistance) {
    RegisterTextTables();
    RegisterSkinTemplates();
    testing::TestEngine t;
    UISystem ui{t.engine()};
    testing::SaveReturningPlayer();
    PS::coins = 109;
    PS::playerSkins = {SkinData{PlayerSkin::gu0001, {}, 42}, SkinData{PlayerSkin::gu003, {}, 57}};
    PS::optionData.language = "JPN";
    PS::Save();
    SceneRecipe recipe;
    recipe.steps.push_back(AddGameSystems);
    recipe.steps.push_back(AddPlaySceneCanvases);
    t->scenes().Register("Screens", std::move(recipe));
    PS::playStatus = PlayStatus::Home;
    PS::playable = true;
    t->scenes().LoadScene("Screens");
    t.Step(2);
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    EXPECT_EQ(screen.coinText->text(), "109");
    EXPECT_EQ(screen.coinCanvas->alpha, 1.0f);
    EXPECT_EQ(t->Find("UICanvas")->Find("UIPanel/BestDistance/Text")->GetComponent<Text>()->text(), "ベスト 57m");
    UITree::Layout();
    glm::vec2 hint = t->Find("UICanvas")->Find("UIPanel/PlayHint")->GetComponent<UIRect>()->screenRect().center();
    t->input().FingerDown(0, hint);
    t.Step();
    ASSERT_EQ(PS::playStatus, PlayStatus::Playing);
    EXPECT_EQ(screen.coinCanvas->alpha, 0.0f) << "a run shows only the coins it collects";
}

TEST_F(PlaySceneScreens, OptionScreenOpensFromHomeAndItsPanelsOpenAndCloseInIt) {
    Tap("UICanvas/UIPanel/OptionButton");
    ASSERT_EQ(PS::playStatus, PlayStatus::Option);
    EXPECT_TRUE(Shown("OptionCanvas"));
    EXPECT_EQ(Widget("OptionCanvas")->GetComponent<TransparencyGroup>()->alpha, 1.0f);
    EXPECT_FALSE(Shown("UICanvas/UIPanel/OptionButton"));

    struct Case {
        const char* button;
        PlayStatus status;
        const char* panel;
    };
    for (const Case& c :
         {Case{"OptionCanvas/Card/CreditsButton", PlayStatus::Credits, "OptionCanvas/CreditsPanel"},
          Case{"OptionCanvas/Card/LicenseButton", PlayStatus::License, "OptionCanvas/LicensePanel"}}) {
        SCOPED_TRACE(c.panel);
        Tap(c.button);
        EXPECT_EQ(PS::playStatus, c.status);
        EXPECT_TRUE(Shown(c.panel));
        Tap((std::string(c.panel) + "/Card/BackButton").c_str());
        EXPECT_EQ(PS::playStatus, PlayStatus::Option);
        EXPECT_FALSE(Shown(c.panel));
    }

    Tap("OptionCanvas/Card/CloseButton");
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);
    EXPECT_FALSE(Shown("OptionCanvas"));
    EXPECT_TRUE(Shown("UICanvas/UIPanel/OptionButton"));
    // Closing it is no touch on the game: the run has not started.
    t.Step(5);
    EXPECT_EQ(PS::playStatus, PlayStatus::Home);
}

TEST_F(PlaySceneScreens, TheOptionWidgetsChangeAndSaveTheOptions) {
    Tap("UICanvas/UIPanel/OptionButton");
    const struct {
        const char* widget;
        bool OptionData::*flag;
        const char* field;
    } switches[] = {
        {"OptionCanvas/Card/EffectsButton", &OptionData::effect, "effect"},
        {"OptionCanvas/Card/PushNotificationButton", &OptionData::pushNotification, "pushNotification"},
        {"OptionCanvas/Card/ScreenshotButton", &OptionData::screenshot, "screenshot"}};
    for (const auto& s : switches) {
        SCOPED_TRACE(s.field);
        bool before = PS::optionData.*s.flag;
        Tap(s.widget);
        EXPECT_EQ(PS::optionData.*s.flag, !before);
        EXPECT_EQ(Saved()["optionData"][s.field], !before);
        EXPECT_EQ(Widget(s.widget)->GetComponent<Picture>()->sprite.name,
                  before ? "ui/switch/off/180x96" : "ui/switch/on/180x96");
    }

    Tap("OptionCanvas/Card/LanguageJPN");
    EXPECT_EQ(PS::optionData.language, "JPN");
    EXPECT_EQ(Saved()["optionData"]["language"], "JPN");
    EXPECT_EQ(Localization::SelectedLocale(), "JPN");
    EXPECT_EQ(TextOf("OptionCanvas/Card/Title"), "オプション");
    EXPECT_EQ(TextOf("OptionCanvas/Card/CloseButton/Label"), "とじる");
    t.Step();
    Sprite gacha = Widget("UICanvas/UIPanel/GachaButton")->GetComponent<Picture>()->sprite;
    EXPECT_EQ(gacha.name, "ui/btn_gacha_normal.JPN");
    EXPECT_TRUE(gacha.texture);
    EXPECT_EQ(Widget("OptionCanvas/Card/LanguageJPN")->GetComponent<Picture>()->sprite.name,
              "ui/button/sun/196x110");
    EXPECT_EQ(Widget("OptionCanvas/Card/LanguageENG")->GetComponent<Picture>()->sprite.name,
              "ui/button/choice/196x110");

    // Quality and volume apply and are saved at once: the next scene reloads the save.
    Tap("OptionCanvas/Card/QualityHigh");
    EXPECT_EQ(PS::optionData.quality, 3);
    t.Step();
    EXPECT_EQ(t->screenWidth(), 1080);
    EXPECT_EQ(Saved()["optionData"]["quality"], 3);

    Tap("OptionCanvas/Card/VolumeSlider", {0.75f, 0.5f});
    EXPECT_NEAR(PS::optionData.volume, 0.75f, 0.01f);
    EXPECT_EQ(AudioListener::volume(), PS::optionData.volume);
    EXPECT_FLOAT_EQ(Saved()["optionData"]["volume"].get<float>(), PS::optionData.volume);
}

// The message fades in, holds and fades out; a run started during its fade-in takes it back
// down from where it stood, as fast as it had come up.
TEST_F(PlaySceneScreens, TheGrueMessageFadesAndTheRunStartCutsItShort) {
    auto alpha = [&] { return Widget("UICanvas/GrueText")->GetComponent<TransparencyGroup>()->alpha; };
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    screen.ShowGrueMessage("Shall we hop?", 0.5f, 1.0f, 0.5f);
    EXPECT_EQ(TextOf("UICanvas/GrueText/Message"), "Shall we hop?");
    t.StepSeconds(0.5);
    EXPECT_NEAR(alpha(), 1.0f, 0.05f);
    t.StepSeconds(1.2);
    EXPECT_LT(alpha(), 1.0f) << "fading out after the hold";
    t.StepSeconds(0.5);
    EXPECT_EQ(alpha(), 0.0f);

    screen.ShowGrueMessage("Again!", 1.0f, 5.0f, 3.0f);
    t.StepSeconds(0.5);
    float top = alpha();
    EXPECT_NEAR(top, 0.5f, 0.05f);
    Tap("UICanvas/UIPanel/PlayHint");
    ASSERT_EQ(PS::playStatus, PlayStatus::Playing);
    EXPECT_LT(alpha(), top);
    t.StepSeconds(0.5);
    EXPECT_EQ(alpha(), 0.0f) << "gone within the half second it took to come up, not the authored three";
}

// Coins picked up during a run: the panel fades in, counts them up a tenth of a second apart,
// holds and fades out; a death during the hold leaves it up for the death menu.
TEST_F(PlaySceneScreens, TheCoinPanelCountsUpARunsCoinsAndStaysForTheDeathMenu) {
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    auto alpha = [&] { return screen.coinCanvas->alpha; };
    auto shown = [&] { return std::stoi(screen.coinText->text()); };
    Tap("UICanvas/UIPanel/PlayHint");
    for (bool deathDuringHold : {false, true}) {
        SCOPED_TRACE(deathDuringHold);
        PS::playStatus = PlayStatus::Playing;
        const int before = shown();
        PS::Coins(PS::coins + 3);
        t.StepSeconds(0.25);
        EXPECT_NEAR(alpha(), 0.5f, 0.05f);
        t.StepSeconds(0.3);
        EXPECT_EQ(alpha(), 1.0f);
        EXPECT_EQ(shown(), before) << "the count starts after the fade-in";
        t.StepSeconds(0.35);
        EXPECT_EQ(shown(), before + 3);
        if (deathDuringHold) {
            // The menu's own fade comes later than this test looks.
            screen.deathCanvasFadeInTime = 10.0f;
            PS::playStatus = PlayStatus::Dead;
        }
        t.StepSeconds(1.0);
        if (deathDuringHold) {
            EXPECT_EQ(alpha(), 1.0f);
        } else {
            EXPECT_LT(alpha(), 1.0f);
        }
        t.StepSeconds(0.5);
        EXPECT_EQ(alpha(), deathDuringHold ? 1.0f : 0.0f);
    }
    // The death menu's fade takes the panel along without dimming it.
    screen.deathCanvasFadeInTime = 0.0f;
    t.Step(3);
    EXPECT_EQ(alpha(), 1.0f);
    EXPECT_GT(screen.deathMenuCanvas->alpha, 0.0f);
    EXPECT_LT(screen.deathMenuCanvas->alpha, 1.0f);
}

// After an interstitial the restart button gives way to the bonus-stage one in its place.
TEST_F(PlaySceneScreens, TheRestartButtonCrossFadesIntoTheBonusStageRestart) {
    PlaySceneUIManager& screen = *PlaySceneUIManager::Instance;
    Widget("PlayHUD/DeathMenuCanvas")->SetActive(true);
    SceneObject* place = Widget("PlayHUD/DeathMenuCanvas/OneButtonPosA");
    SceneObject* restart = t->Instantiate(*screen.restartButton->gameObject(), place);
    restart->SetActive(true);
    screen.CrossFadeRestartButton(restart);
    ASSERT_EQ(place->childCount(), 2);
    SceneObject* bonus = place->GetChild(1);
    EXPECT_EQ(bonus->name(), "SpRestartButton");
    auto alpha = [](SceneObject* o) { return o->GetComponent<TransparencyGroup>()->alpha; };
    t.StepSeconds(screen.crossFadeSec * 0.5);
    EXPECT_NEAR(alpha(restart), 0.5f, 0.05f);
    EXPECT_NEAR(alpha(bonus), 0.5f, 0.05f);
    t.StepSeconds(screen.crossFadeSec * 0.6);
    EXPECT_EQ(alpha(restart), 0.0f);
    EXPECT_EQ(alpha(bonus), 1.0f);
    EXPECT_TRUE(restart->activeInHierarchy()) << "the old button stays, unseen";
}

TEST_F(PlaySceneScreens, EveryLanguageHasTheScreensPictures) {
    for (const std::string& locale : Localization::AvailableLocales()) {
        Localization::SelectLocale(locale);
        for (const char* code : {"img_title_logo", "btn_start_normal", "btn_start_pressed",
                                 "btn_gacha_normal", "btn_gacha_pressed"}) {
            Sprite sprite = LocalizationUtil::GetLocalizationSprite(code);
            EXPECT_EQ(sprite.name, "ui/" + std::string(code) + "." + locale);
            EXPECT_TRUE(sprite.texture && !sprite.texture->image().empty()) << sprite.name;
        }
    }
}

}  // namespace
}  // namespace grue
