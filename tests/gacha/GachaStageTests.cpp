#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "content/scenes/GachaTimeline.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/ui/TransparencyGroup.h"
#include "support/GachaFixture.h"

namespace grue {
namespace {

using PS = PlayerStatus;
using testing::GachaFixture;

float TurnFromIdentity(const glm::quat& q) {
    return glm::degrees(glm::angle(q));
}

struct StagingCase {
    const char* skin;
    bool secondTrack;
};

class GachaStaging : public GachaFixture, public ::testing::WithParamInterface<StagingCase> {};

// The Grues that move their own way stand as made and play the second track, with the clips'
// moves taken from their own animations; any other is turned to face the stage. Either way the
// mutes are as before once the visit is over, since they outlive it.
TEST_P(GachaStaging, TheResultStandsAndMovesByItsTrackAndTheMutesAreResetForTheNextVisit) {
    const StagingCase& c = GetParam();
    PS::coins = 100;
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = c.skin;
    gacha().ClickGacha();
    SceneObject* model = gacha().gachaResult.get();
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(TurnFromIdentity(model->rotation()), c.secondTrack ? 0.0f : 180.0f, 0.01f);
    TimelineAsset& asset = *gacha().director->playableAsset;
    EXPECT_EQ(asset.FindTrack(Gacha::kGrueTrack)->muted, c.secondTrack);
    EXPECT_EQ(asset.FindTrack(Gacha::kBullGullTrack)->muted, !c.secondTrack);
    if (c.secondTrack) {
        const auto& clips = asset.FindTrack(Gacha::kBullGullTrack)->clips;
        EXPECT_EQ(clips.front().animation->name, "SuperHop") << "\"uperHop\", the name's last seven letters";
        EXPECT_EQ(clips.back().animation->name, "HighHop");
    }
    EXPECT_EQ(model->layer, LayerMask::NameToLayer("Hidden"));
    run.t.StepSeconds(1.25);
    EXPECT_EQ(model->layer, LayerMask::NameToLayer("Hidden")) << "out of the main view for 1.3 s";
    run.t.StepSeconds(0.1);
    EXPECT_EQ(model->layer, LayerMask::NameToLayer("Default"));
    EXPECT_EQ(gacha().virtualCamera3->lookAt.get(), model);
    EXPECT_EQ(gacha().virtualCamera4->lookAt.get(), model);

    run.t.StepSeconds(6.0);
    EXPECT_FALSE(asset.FindTrack(Gacha::kGrueTrack)->muted);
    EXPECT_TRUE(asset.FindTrack(Gacha::kBullGullTrack)->muted);
}

INSTANTIATE_TEST_SUITE_P(Gacha, GachaStaging,
                         ::testing::Values(StagingCase{"gu057", true}, StagingCase{"gu010", false}),
                         [](const auto& info) { return std::string(info.param.skin); });

TEST_F(GachaFixture, ASecondTrackClipThatMatchesNoAnimationKeepsItsOwnAndSaysSo) {
    PS::coins = 100;
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    TimelineTrack& track = *gacha().director->playableAsset->FindTrack(Gacha::kBullGullTrack);
    auto own = std::make_shared<AnimationClip>();
    own->name = "BullGull_Cartwheel";
    track.clips.push_back({3.0f, 0.5f, own, nullptr, ""});
    PS::nextSkinCode = "gu058";
    LogCapture log;
    gacha().ClickGacha();
    EXPECT_EQ(track.clips.back().animation, own);
    EXPECT_TRUE(log.Contains("No animation matches BullGull_Cartwheel; the clip keeps its own"));
    EXPECT_TRUE(gacha().director->playing());
}

TEST_F(GachaFixture, TheAdvertisementCanvasShowsTheButtonForWhatIsReady) {
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    screen().fadeInSec = 0.0f;
    screen().FadeInAdCanvas(false);
    TransparencyGroup& canvas = *screen().adCanvas;
    EXPECT_TRUE(canvas.gameObject()->activeSelf());
    EXPECT_EQ(canvas.alpha, 1.0f) << "opaque at once without a fade";
    EXPECT_TRUE(canvas.gameObject()->Find("AdButtonOffHolder"));
    EXPECT_FALSE(canvas.gameObject()->Find("AdButtonHolder"));
    screen().fadeOutSec = 0.5f;
    screen().FadeOutAdCanvas(true);
    run.t.StepSeconds(0.55);
    EXPECT_FALSE(canvas.gameObject()->activeSelf());
    EXPECT_TRUE(Leaving());
}

// Reda waits for the first tap, walks his path, stops near its sixth point and is then tapped:
// the tap reaches him through the touch screen, as a player's finger does.
TEST_F(GachaFixture, RedaWalksUpAfterTheFirstTapAndIsTappedForTheDraw) {
    PS::coins = 100;
    ASSERT_NO_FATAL_FAILURE(EnterGacha());
    PS::nextSkinCode = "gu010";
    GachaReda& reda = *run.t->FindObjectOfType<GachaReda>();
    if (reda.status == GachaReda::RedaStatus::Init) {
        run.t.StepSeconds(2.0);
        EXPECT_EQ(reda.status, GachaReda::RedaStatus::Init) << "he waits for the player";
        run.Touch(run.GamePoint());
        EXPECT_EQ(reda.status, GachaReda::RedaStatus::Moving);
        const glm::vec3 stop = reda.positions[GachaReda::kStopWaypoint]->position();
        ASSERT_TRUE(run.StepUntil([&] { return reda.status == GachaReda::RedaStatus::Idle; }, 10.0));
        glm::vec3 at = reda.gameObject()->position();
        EXPECT_LE(glm::length(glm::vec2(at.x - stop.x, at.z - stop.z)), 2.0f) << "at the stage";
    }
    ASSERT_TRUE(run.TapReda());
    EXPECT_EQ(reda.status, GachaReda::RedaStatus::End);
    EXPECT_TRUE(Owns(PlayerSkin::gu010));
    run.Touch(run.GamePoint());
    ASSERT_TRUE(run.TapObject(*reda.gameObject(), 1.1f));
    EXPECT_EQ(Gacha::drawsMade, 1) << "one draw a visit";
}

// On a first launch the introduction shows the first Grue; Reda cannot be tapped until it is
// over, so the introduction's Grue never stays behind and the drawn one is never taken away.
TEST(GachaIntroduction, TapsOnRedaWaitUntilTheIntroductionIsOver) {
    testing::GameRun run({});
    run.Launch();
    ASSERT_TRUE(run.StepUntil([] { return Gacha::Instance != nullptr; }));
    Gacha& gacha = *Gacha::Instance;
    GachaReda& reda = *run.t->FindObjectOfType<GachaReda>();
    EXPECT_EQ(reda.status, GachaReda::RedaStatus::Idle) << "a first launch finds him waiting";
    ASSERT_FALSE(gacha.timelineInitialized);
    Ref<SceneObject> introGrue = gacha.gachaResult;
    ASSERT_TRUE(introGrue);
    PS::playable = true;  // even once the title has gone
    ASSERT_TRUE(run.TapObject(*reda.gameObject(), 1.1f));
    EXPECT_TRUE(gacha.beforeGacha) << "no draw while the introduction plays";
    EXPECT_TRUE(PS::playerSkins.empty());

    ASSERT_TRUE(run.StepUntil([&] { return gacha.timelineInitialized; }, 10.0));
    run.t.Step();
    EXPECT_FALSE(introGrue) << "the introduction takes its Grue away";
    ASSERT_TRUE(run.TapReda());
    ASSERT_EQ(PS::playerSkins.size(), 1u);
    Ref<SceneObject> drawn = gacha.gachaResult;
    run.t.StepSeconds(5.0);
    gacha.StopTimeLine();
    run.t.Step();
    EXPECT_TRUE(drawn) << "the draw's Grue stays for its whole show";
}

}  // namespace
}  // namespace grue
