/*
 * Drives scene changes through the loader frame by frame and checks the covering overlay, the play
 * status and whether touches count. The fixture registers two small marker scenes and the gacha
 * scene and starts in the play scene. A test then begins a load by SceneLoadUtil::LoadScene or by
 * a button's OnClick, and steps the engine until the expected scene or overlay state appears.
 * Results are read back from the statics PlayerStatus and SceneLoadUtil::Instance, so a scene
 * carrying a loader has to be loaded first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/scenes/GachaScene.h"
#include "content/scenes/GameSystems.h"
#include "content/scenes/LoaderCanvas.h"
#include "content/text/TextTables.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/TransparencyGroup.h"
#include "scenes/CommonButton.h"
#include "scenes/GachaButton.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using LoadType = SceneLoad::LoadType;

Sprite Named(const std::string& name) {
    Sprite sprite;
    sprite.name = name;
    return sprite;
}

// Scenes that carry the loader and a marker object named after the scene.
SceneRecipe SceneWithLoader(const std::string& marker) {
    SceneRecipe recipe;
    recipe.steps.push_back(AddSceneLoader);
    // The marker is captured by value because the step runs when the scene is built, after this
    // function has returned.
    recipe.steps.push_back([marker](Scene& scene) { scene.AddRoot(SceneObject::Create(marker)); });
    return recipe;
}

struct SceneLoading : ::testing::Test {
    testing::TestEngine t;

    void SetUp() override {
        t->scenes().Register(kPlayScene, SceneWithLoader("play"));
        t->scenes().Register(kSkinScene, SceneWithLoader("skins"));
        RegisterGachaScene(t->scenes());
        t->scenes().LoadScene(kPlayScene);
        t.Step();
        // With an owned skin a finished load sets playable back to true; with an empty list it
        // stays false.
        PlayerStatus::playerSkins = {SkinData{PlayerSkin::gu0001, {}, 0}};
    }

    SceneLoad& load() { return *SceneLoadUtil::Instance->sceneLoad(); }
    float overlayAlpha() {
        return SceneLoadUtil::Instance->LoadCanvas->GetComponent<TransparencyGroup>()->alpha;
    }
    const std::string& activeScene() { return t->scenes().activeSceneName(); }

    // Steps frames until the condition holds; false if it did not within the time.
    bool StepUntil(const std::function<bool()>& condition, double maxSeconds = 10.0) {
        // The limit counts frames at 60 a second, not real time: 0.2 s allows 12 steps and the
        // default 10 s allows 600. The condition is tested before each step, so one that already
        // holds costs no frame.
        for (int frame = 0; frame < maxSeconds * 60.0; ++frame) {
            if (condition()) return true;
            t.Step();
        }
        return condition();
    }
};

TEST_F(SceneLoading, NormalLoadCoversSetsTheStatusAfterTheFadeInAndUncovers) {
    for (bool ownsSkin : {true, false}) {
        SCOPED_TRACE(ownsSkin ? "owns a skin" : "owns no skin");
        if (!ownsSkin) PlayerStatus::playerSkins.clear();
        const std::string from = activeScene();
        // The second pass starts where the first ended: play to skins, then skins to play.
        const std::string to = from == kSkinScene ? kPlayScene : kSkinScene;
        PlayerStatus::playStatus = PlayStatus::Dead;
        PlayerStatus::playable = true;

        SceneLoadUtil::LoadScene(to, LoadType::Normal, PlayStatus::Skin);
        EXPECT_FALSE(PlayerStatus::playable) << "touches are ignored from the call on";
        // The group is opaque from the first moment; the fade itself is the image's alpha, which
        // rises from 0 here to 1 below.
        EXPECT_EQ(overlayAlpha(), 1.0f);
        EXPECT_EQ(load().image->color, glm::vec4(0.0f)) << "a plain fade covers in black";
        EXPECT_EQ(load().animator->currentState(), SceneLoad::kFadeInState);

        // Stops 0.05 s, about three frames, short of the fade's end: the image already hides
        // everything, yet the old scene and status must still be in place.
        t.StepSeconds(load().normalLoadFadeInSec - 0.05);
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
        EXPECT_EQ(activeScene(), from);
        EXPECT_EQ(load().image->color.a, 1.0f) << "covered before the scene goes";

        ASSERT_TRUE(StepUntil([&] { return activeScene() == to; }, 0.2));
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Skin);
        EXPECT_FALSE(PlayerStatus::playable);

        ASSERT_TRUE(StepUntil([&] { return load().animator->currentState() == SceneLoad::kFadeOutState; }));
        EXPECT_FALSE(PlayerStatus::playable);
        ASSERT_TRUE(StepUntil([&] { return overlayAlpha() == 0.0f; }));
        t.Step();
        EXPECT_EQ(PlayerStatus::playable, ownsSkin);
    }
}

TEST_F(SceneLoading, MovieRestartKeepsTheLastStatusAndTheFirstLoader) {
    SceneLoadUtil::LoadScene(kSkinScene, LoadType::Normal, PlayStatus::Skin);
    ASSERT_TRUE(StepUntil([&] { return overlayAlpha() == 0.0f; }));
    SceneLoadUtil* first = SceneLoadUtil::Instance;
    // The movie load below names no status. Dead is set here so that the Skin found afterwards can
    // only be the one the loader remembered.
    PlayerStatus::playStatus = PlayStatus::Dead;

    SceneLoadUtil::LoadScene(kPlayScene, LoadType::Movie);
    EXPECT_EQ(load().image->color, glm::vec4(255.0f, 255.0f, 255.0f, 0.0f));
    VideoPlayer& movie = *load().videoPlayer->videoPlayer;
    EXPECT_TRUE(movie.isPlaying());
    EXPECT_GT(movie.length(), VideoPlayerScript::kShownSeconds);
    // Playback may start no later than kShownSeconds before the end, so that much is left to show.
    // A 5 s movie with 2 s shown could start at 3 s at the latest.
    EXPECT_LE(movie.time(), movie.length() - VideoPlayerScript::kShownSeconds + 1e-6);
    EXPECT_EQ(load().image->texture, movie.texture());

    // A Ref turns false when its object is destroyed, so this waits until the old scene is really
    // gone, not just until another name is active.
    Ref<SceneObject> skins(t->Find("skins"));
    ASSERT_TRUE(StepUntil([&] { return !skins; }));
    t.Step();  // the loader the play scene brought removes itself at the end of its first frame
    EXPECT_EQ(t->FindObjectsOfType<SceneLoadUtil>().size(), 1u);
    EXPECT_EQ(SceneLoadUtil::Instance, first);
    EXPECT_EQ(overlayAlpha(), 1.0f);
    EXPECT_EQ(load().animator->currentState(), SceneLoad::kFadeInState);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Skin) << "the overlay's last play status";

    t.StepSeconds(SceneLoad::kMovieStopDelay);
    EXPECT_FALSE(movie.isPlaying());
    EXPECT_EQ(overlayAlpha(), 0.0f);
    EXPECT_TRUE(PlayerStatus::playable);
}

TEST_F(SceneLoading, UnknownSceneIsRefusedBeforeTheScreenIsCovered) {
    // The name is checked before any state changes, so after the exception the game is still
    // playable and uncovered, not stuck behind a half-started load.
    EXPECT_THROW(SceneLoadUtil::LoadScene("Nowhere", LoadType::Normal, PlayStatus::Skin),
                 std::invalid_argument);
    EXPECT_TRUE(PlayerStatus::playable);
    EXPECT_EQ(overlayAlpha(), 0.0f);
}

struct CommonButtonCase : SceneLoading {
    // The image codes are set even when localize is false, so a button that ignored the flag would
    // show the wrong picture. The frame stepped before returning lets the component set itself up.
    CommonButton& MakeButton(bool localize) {
        SceneObject* object = t->CreateObject("button");
        object->AddComponent<Picture>()->sprite = Named("authored");
        object->AddComponent<Button>()->pressedSprite = Named("authored pressed");
        auto* button = object->AddComponent<CommonButton>();
        button->sceneName = kSkinScene;
        button->playStatus = PlayStatus::Skin;
        button->localize = localize;
        button->normalImageCode = "btn_gacha_normal";
        button->pressedImageCode = "btn_gacha_pressed";
        t.Step();
        return *button;
    }
};

TEST_F(CommonButtonCase, LoadsItsSceneOrChangesTheStatusOnlyWhilePlayable) {
    PlayerStatus::playStatus = PlayStatus::Home;
    CommonButton& button = MakeButton(false);
    PlayerStatus::playable = false;
    button.OnClick();
    button.ChangePlayerStatus();
    t.StepSeconds(1.0);
    EXPECT_EQ(activeScene(), kPlayScene);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Home);

    PlayerStatus::playable = true;
    button.ChangePlayerStatus();
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Skin);
    EXPECT_EQ(activeScene(), kPlayScene) << "changing the status loads nothing";

    PlayerStatus::playStatus = PlayStatus::Home;
    button.OnClick();
    EXPECT_FALSE(PlayerStatus::playable);
    button.OnClick();  // a double press during the transition
    ASSERT_TRUE(StepUntil([&] { return activeScene() == kSkinScene; }));
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Skin);
}

TEST_F(CommonButtonCase, LocalizedPicturesFollowTheLanguageAndAuthoredOnesStay) {
    RegisterTextTables();
    // A localized name is ui/, the code, a dot and the language: btn_gacha_normal in ENG gives
    // ui/btn_gacha_normal.ENG. The sprites are registered before a button looks for them.
    for (const char* name : {"ui/btn_gacha_normal.ENG", "ui/btn_gacha_pressed.ENG", "ui/btn_gacha_normal.JPN",
                             "ui/btn_gacha_pressed.JPN"}) {
        SpriteLibrary::Register(Named(name));
    }
    CommonButton& localized = MakeButton(true);
    CommonButton& authored = MakeButton(false);
    EXPECT_EQ(localized.image->sprite.name, "ui/btn_gacha_normal.ENG");
    EXPECT_EQ(localized.button->pressedSprite.name, "ui/btn_gacha_pressed.ENG");

    // No frame is stepped after this call, so the pictures must change within it.
    Localization::SelectLocale("JPN");
    EXPECT_EQ(localized.image->sprite.name, "ui/btn_gacha_normal.JPN");
    EXPECT_EQ(localized.button->pressedSprite.name, "ui/btn_gacha_pressed.JPN");
    EXPECT_EQ(localized.button->disabledSprite, Sprite{}) << "other state pictures stay";
    EXPECT_EQ(authored.image->sprite.name, "authored");
    EXPECT_EQ(authored.button->pressedSprite.name, "authored pressed");
}

TEST_F(SceneLoading, GachaButtonOpensTheGachaWithItsKindOfDraw) {
    GachaButton* button = t->CreateObject("gacha")->AddComponent<GachaButton>();
    // The click carries this flag over to PlayerStatus at once, before the gacha scene is active.
    button->specialGacha = true;
    PlayerStatus::playable = false;  // the gacha button does not wait for the game to be playable
    button->OnClick();
    EXPECT_TRUE(PlayerStatus::specialGacha);
    ASSERT_TRUE(StepUntil([&] { return activeScene() == kGachaScene; }));
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Gacha);
}

}  // namespace
}  // namespace grue
