/*
 * Plays out the punishment for standing still: a warning fades in and out, the controls go, the
 * RedavIvo arrives and strikes, the death is recorded and the screen breaks. Stall wires the
 * manager by hand to a warning, a camera and a recording platform, and StepTo brings the clock to
 * absolute times, so the expected moments follow from the durations set there. Other tests cover
 * what holds or resets the stall timer and which death counts when two compete. Results are read
 * from the manager, the log and the global player status and profile.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "content/visuals/RedavIvoModel.h"
#include "creatures/RedavIvoManager.h"
#include "platform/core/Log.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/ui/TransparencyGroup.h"
#include "player/HopWorld.h"
#include "services/AchievementManager.h"
#include "services/RecordingPlatform.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

// The character on a short strip with the RedavIvo watching: one quiet second, the warning in
// and out over half a second each, one more second, so the controls go at 3 s; it comes half a
// second later.
struct Stall {
    explicit Stall(float fadeSec = 0.5f) : w({Road(), Road(), Road(), Road()}) {
        SceneObject* rig = w.t->CreateObject("CameraRig");
        w.t->CreateObject("Main Camera", rig)->AddComponent<Camera>();
        SceneObject* cameraObject = w.t->CreateObject("RedavIvoCamera", rig);
        cameraObject->SetPosition({-3.0f, 5.0f, 0.0f});
        auto* camera = cameraObject->AddComponent<Camera>();
        warning = w.t->CreateObject("Warning")->AddComponent<TransparencyGroup>();
        // Starts invisible, because the timeline expects an alpha of exactly 0 during the first
        // quiet second.
        warning->alpha = 0.0f;
        w.t->CreateObject("AchievementManager")->AddComponent<AchievementManager>();
        manager = w.t->CreateObject("RedavIvoManager")->AddComponent<RedavIvoManager>();
        manager->RedavIvo = MakeRedavIvoModel();
        manager->textShowSec = 1.0f;
        manager->textFadeInSec = fadeSec;
        manager->textFadeOutSec = fadeSec;
        manager->outOfControlSec = 1.0f;
        manager->spawnSec = 0.5f;
        manager->textCanvas = warning;
        manager->player = &w.player();
        manager->redavivoCamera = camera;
        // Activated before the first frame, so the recorder catches every unlock from the start of
        // the run.
        GameServicesPlatform::Activate(platform);
        // Spends the manager's first frame here; the frame counts used with StepTo start after it.
        w.t.Step();
    }

    HopWorld w;
    std::shared_ptr<testing::RecordingPlatform> platform = std::make_shared<testing::RecordingPlatform>();
    TransparencyGroup* warning = nullptr;
    RedavIvoManager* manager = nullptr;
};

// Frames by the simulated clock, counted from the manager's first frame.
void StepTo(Stall& s, double seconds, int& frame) {
    // Turns the absolute time into a frame number and steps only the difference, so rounding never
    // adds up from one moment to the next. At 60 frames a second 0.9 s is frame 54 and 1.2 s is
    // frame 72, a step of 18. Times must therefore be given in rising order.
    int target = static_cast<int>(std::lround(seconds * 60.0));
    s.w.t.Step(target - frame);
    frame = target;
}

TEST(RedavIvo, AFullPunishmentFollowsItsTimeline) {
    Stall s;
    LogCapture capture;
    const int redavIvoLayer = LayerMask::NameToLayer("RedavIvo");
    // Asks the manager anew on each call, since there is no RedavIvo until it spawns partway
    // through the timeline.
    auto ivo = [&] { return s.manager->redavIvo.get(); };
    float characterX = s.w.position().x;
    struct Moment {
        double at;  // seconds of stall
        const char* what;
        std::function<bool()> holds;
    };
    // The durations add up: the warning starts at 1 s, is full at 1.5 and gone at 2, the controls
    // go at 3 and the RedavIvo appears at 3.5. Each moment is sampled a little after its event, so
    // a frame of rounding doesn't matter.
    const Moment moments[] = {
        {0.9, "quiet at first", [&] { return !s.manager->showFlag && s.warning->alpha == 0.0f; }},
        {1.2, "the warning comes in", [&] { return s.manager->showFlag && s.warning->alpha > 0.0f; }},
        {2.2, "and goes again", [&] { return s.warning->alpha == 0.0f && PlayerStatus::playable; }},
        {3.1, "the controls go", [&] { return !PlayerStatus::playable && !ivo(); }},
        {3.7, "it comes in ahead, above the strip",
         [&] { return ivo() && ivo()->position().y == 1.0f && ivo()->position().x > characterX + 5.0f; }},
        {4.7, "it strikes beside the character",
         [&] { return s.manager->killedByRedavIvo && std::abs(ivo()->position().x - characterX) < 1e-4f; }},
        {7.2, "it stands before its camera",
         [&] { return ivo()->layer == redavIvoLayer && PlayerStatus::playStatus == PlayStatus::Playing; }},
        {8.15, "the death is recorded",
         [&] { return PlayerStatus::playStatus == PlayStatus::Dead && !s.manager->showBrokenGlass; }},
        {8.6, "the screen breaks", [&] { return s.manager->showBrokenGlass && PlayerStatus::playable; }},
    };
    int frame = 0;
    for (const Moment& m : moments) {
        StepTo(s, m.at, frame);
        EXPECT_TRUE(m.holds()) << m.what << " at " << m.at;
    }
    EXPECT_TRUE(capture.Contains("Die for RedavIvo"));
    EXPECT_EQ(PlayerStatus::screenShotDatas.back().causeOfDeath, "RedavIvo");
}

TEST(RedavIvo, TheWarningFadesOutAtOnceAndAZeroFadeStillEnds) {
    // With a fade of zero seconds, dividing elapsed time by the duration would give NaN, hence the
    // check in every frame.
    for (float fadeSec : {0.5f, 0.0f}) {
        Stall s(fadeSec);
        int atFull = 0;
        // Past the warning, before the controls go.
        int frames = static_cast<int>(60.0f * (1.0f + 2.0f * fadeSec)) + 10;
        // A half-second fade gives 60 * 2 + 10 = 130 frames, with the controls going at about
        // frame 180; a zero fade gives 70 frames, with the controls going at about 120.
        for (int frame = 0; frame < frames; ++frame) {
            s.w.t.Step();
            EXPECT_FALSE(std::isnan(s.warning->alpha)) << fadeSec;
            if (s.warning->alpha == 1.0f) ++atFull;
        }
        // Full for the frame the fade-in ends and the one the fade-out starts from: no hold.
        EXPECT_LE(atFull, 2) << fadeSec;
        EXPECT_GE(atFull, 1) << fadeSec;
        EXPECT_EQ(s.warning->alpha, 0.0f) << fadeSec;
        // A new best distance, and the next stall warns again.
        s.manager->ResetTimer();
        // At 60 frames a second, 70 frames pass the one quiet second that comes before the
        // warning.
        s.w.t.Step(70);
        EXPECT_TRUE(s.manager->showFlag) << fadeSec;
    }
}

TEST(RedavIvo, ACharacterThatDiesFirstSparesItAndEarnsTheAchievement) {
    Stall s;
    LogCapture capture;
    int frame = 0;
    // Between the loss of the controls at 3 s and the arrival at 3.5 s.
    StepTo(s, 3.2, frame);
    s.w.player().Die(CauseOfDeath::Accident);  // a car, while the RedavIvo is on its way
    StepTo(s, 4.7, frame);
    EXPECT_FALSE(s.manager->killedByRedavIvo);
    // The first death's own achievement, then the one for escaping the RedavIvo.
    EXPECT_EQ(s.platform->unlocked, (std::vector<std::string>{"DeathGame", "TransparencyAwakening"}));
    EXPECT_FALSE(PlayerStatus::playable);
    StepTo(s, 6.7, frame);
    EXPECT_TRUE(PlayerStatus::playable);
    StepTo(s, 7.8, frame);
    EXPECT_FALSE(s.manager->redavIvo) << "dissolved and gone";
    EXPECT_FALSE(capture.Contains("Die for RedavIvo"));
    EXPECT_FALSE(s.manager->showBrokenGlass);
}

TEST(RedavIvo, OnceItStrikesNoOtherDeathCounts) {
    Stall s;
    LogCapture capture;
    int frame = 0;
    StepTo(s, 4.7, frame);
    ASSERT_TRUE(s.manager->killedByRedavIvo);
    // The strike has already claimed this death, so a call to Die for another cause must leave the
    // run in Playing.
    s.w.player().Die(CauseOfDeath::Drowned);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    StepTo(s, 8.6, frame);
    EXPECT_FALSE(capture.Contains("Die for Drowned"));
    EXPECT_TRUE(capture.Contains("Die for RedavIvo"));
    // The strike is counted once as a mysterious death, and the rejected drowning leaves its own
    // counter at zero.
    EXPECT_EQ(PlayerProfile::Instance->MysteriousDeathCount(), 1);
    EXPECT_EQ(PlayerProfile::Instance->DrowneddDeathCount(), 0);
}

TEST(RedavIvo, TheStallCountsOnlyWhilePlayingWithTheControls) {
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"invincible", [] { PlayerStatus::invincible = true; }},
        {"switched off", [] { PlayerStatus::disableRedavIvo = true; }},
        {"no controls", [] { PlayerStatus::playable = false; }},
        {"home screen", [] { PlayerStatus::playStatus = PlayStatus::Home; }},
    };
    for (const Case& c : cases) {
        Stall s;
        c.set();
        // The Stall constructor has already run a frame, so the timer is put back to exactly 0
        // once the condition is in force.
        s.manager->stayTimer = 0.0f;
        // These 300 frames are five seconds, well past the 3.5 s at which the RedavIvo would
        // otherwise have come.
        s.w.t.Step(300);
        EXPECT_EQ(s.manager->stayTimer, 0.0f) << c.what;
        EXPECT_FALSE(s.manager->redavIvo) << c.what;
    }
}

TEST(RedavIvo, OnlyAHopBeyondTheBestDistanceResetsTheStall) {
    Stall s;
    struct Hop {
        const char* what;
        int vertical, horizontal;
        bool resets;
    };
    // The hops lead to rows 1, 0, 1, 1 and 2. The best distance rises only on the first and the
    // last, so only those two may reset the timer.
    const Hop hops[] = {
        {"forward to a new best", 1, 0, true},
        {"back", -1, 0, false},
        {"forward to the old best", 1, 0, false},
        {"sideways", 0, 1, false},
        {"forward beyond", 1, 0, true},
    };
    for (const Hop& h : hops) {
        // Half a second of standing lets the timer grow, so that a reset shows as a smaller value
        // after the hop.
        s.w.t.Step(30);
        float before = s.manager->stayTimer;
        s.w.charge().touchDirVertical = h.vertical;
        s.w.charge().touchDirHorizontal = h.horizontal;
        ASSERT_TRUE(s.w.WaitUntilStanding()) << h.what;
        EXPECT_EQ(s.manager->stayTimer < before, h.resets) << h.what;
    }
}

}  // namespace
}  // namespace grue
