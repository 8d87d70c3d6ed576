/*
 * Drives Player::Die in a small world and checks what a death leaves behind: counters, album
 * record, bonus weights, leaderboard submissions, coins, sounds and animation. Die settles the
 * bookkeeping at once, while the animations need further steps and work from the cause left in
 * causeOfDeath. Results land in the static PlayerStatus and PlayerProfile, so tests prepare those
 * after building their DeathWorld and before the death. Animated adds a visible body and waits
 * until it stands, and Listening has to exist before a sound is expected.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "audio/AudioTestKit.h"
#include "creatures/RedavIvoManager.h"
#include "effects/SoundManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/services/GameServicesPlatform.h"
#include "platform/services/LocalGameServices.h"
#include "player/CoinCalculator.h"
#include "player/DeathMessage.h"
#include "player/HopWorld.h"
#include "services/Leaderboards.h"
#include "services/ScoreManager.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

// The character on a short strip with the death tables of the play scene beside it: coin bands
// of [1, 100] per 10 and [101, 300] per 20, bonus weights 1, 2 and 0.5 out of 1000, and a message
// table that the tests fill when they need one (blank messages otherwise).
struct DeathWorld {
    // The player gets the coin table by pointer, while the message table becomes reachable when
    // its Start sets DeathMessage::Instance. The closing step gives the new components a frame
    // before a test calls Die.
    explicit DeathWorld(bool withBody = false) : w({Road(), Road(), Road()}, {.withBody = withBody}) {
        SceneObject* tables = w.t->CreateObject("DeathTables");
        coins = tables->AddComponent<CoinCalculator>();
        coins->distanceCoinTransform = {{1, 100, 10.0f}, {101, 300, 20.0f}};
        coins->minBonus = 2;
        coins->bonusWeight = 1.0f;
        coins->bonusAdWeight = 2.0f;
        coins->bonusStageWeight = 0.5f;
        coins->bonusDenominator = coins->bonusAdDenominator = coins->bonusStageDenominator = 1000;
        messages = tables->AddComponent<DeathMessage>();
        messages->blankMessageCode = "death_blank";
        w.player().coinCalculator = coins;
        w.t.Step();
    }

    HopWorld w;
    CoinCalculator* coins = nullptr;
    DeathMessage* messages = nullptr;
};

// A sound manager on the silent device, to hear which sounds the death plays.
struct Listening {
    // The device member is initialised before this body runs, although it is written last, so the
    // silent output is open by the time the sound source is created.
    explicit Listening(HopWorld& w) {
        SceneObject* manager = w.t->CreateObject("SoundManager");
        auto* sounds = manager->AddComponent<SoundManager>();
        sounds->sePlayer = w.t->CreateObject("SE", manager)->AddComponent<SoundSource>();
        w.t.Step();
    }
    int Plays(const std::string& clip) const {
        const auto& plays = device->recentPlays();
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](const PlayRecord& p) { return p.clip == clip; }));
    }
    std::unique_ptr<AudioDevice> device = AudioDevice::OpenSilent();
};

TEST(Death, EachCauseCountsInTheProfileAndPlaysItsSound) {
    using P = PlayerProfile;
    struct Case {
        CauseOfDeath cause;
        int (P::*counter)() const;
        const char* soundNow;  // nullptr: nothing at the moment of death
    };
    // Drowned and Lava list no cry: their sounds belong to the sinking animation and are checked
    // with it further down.
    const Case cases[] = {
        {CauseOfDeath::Bombed, &P::BombDeathCount, "cry1"},
        {CauseOfDeath::Flattened, &P::FlattenedDeathCount, "cry2"},
        {CauseOfDeath::Drowned, &P::DrowneddDeathCount, nullptr},
        {CauseOfDeath::Lava, &P::BurnedDeathCount, nullptr},
        {CauseOfDeath::Accident, &P::AccidentDeathCount, "cry1"},
        {CauseOfDeath::FallenDown, &P::FallenDeathCount, nullptr},
        {CauseOfDeath::RedavIvo, &P::MysteriousDeathCount, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.cause)));
        DeathWorld d;
        Listening ears(d.w);
        Player& player = d.w.player();
        player.deathAudio1 = testing::TestClip("cry1");
        player.deathAudio2 = testing::TestClip("cry2");
        PlayerStatus::bonusMode = true;
        PlayerStatus::playable = false;  // as after a hop off the back of the strip

        player.Die(c.cause);

        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
        EXPECT_FALSE(PlayerStatus::bonusMode);
        EXPECT_EQ((PlayerProfile::Instance->*c.counter)(), 1);
        EXPECT_EQ(PlayerProfile::Instance->GetTotalDeathCount(), 1);
        for (const char* cry : {"cry1", "cry2"}) {
            // The null check has to come first, as building a string_view from a null pointer is
            // undefined.
            bool expected = c.soundNow && std::string_view(c.soundNow) == cry;
            EXPECT_EQ(ears.Plays(cry), expected ? 1 : 0) << cry;
        }
        // Only the fall hands the controls back.
        EXPECT_EQ(PlayerStatus::playable, c.cause == CauseOfDeath::FallenDown);
        EXPECT_EQ(player.causeOfDeath, c.cause);  // the animation to play
        const SkinData& skin = PlayerStatus::playerSkins.at(0);
        EXPECT_EQ(skin.deathDatas, (std::vector<DeathData>{{c.cause, 1}}));
    }
}

TEST(Death, TheAlbumRecordDescribesTheDeath) {
    DeathWorld d;
    // Earlier deaths by another cause show that deathCount adds up all causes of the skin: 4
    // drowned and this one in lava make 5.
    PlayerStatus::playerSkins[0].deathDatas = {{CauseOfDeath::Drowned, 4}};
    PlayerStatus::currentScore = 37;
    // 21:07:09 on the fifth of January, local time, so that every field needs its padding.
    d.w.t.clock().AddPendingTime(4 * 86400.0 + 9 * 3600.0 + 7 * 60.0 + 9.0);
    // The pending 4 days, 9 hours, 7 minutes and 9 seconds, counted from noon on the first, take
    // effect with this step, so it has to come before Die stamps the record.
    d.w.t.Step();

    d.w.player().Die(CauseOfDeath::Lava);

    ASSERT_EQ(PlayerStatus::screenShotDatas.size(), 1u);
    const ScreenShotData& record = PlayerStatus::screenShotDatas.back();
    EXPECT_EQ(record.distance, 37);
    EXPECT_EQ(record.messageCode, "death_blank");
    EXPECT_EQ(record.date, "2026/01/05 21:07:09");
    EXPECT_EQ(record.photoName, "2026-01-05_21-07-09.png");
    EXPECT_EQ(record.deathCount, 5);  // this skin's deaths, this one included
    EXPECT_EQ(record.causeOfDeath, "Lava");
    EXPECT_EQ(PlayerStatus::playerSkins[0].maxDistance, 37);
}

// Each weight keeps what it had and grows by the distance times its own factor: 5 + 40 * 1 = 45, 1
// + 40 * 2 = 81 and 0 + 40 * 0.5 = 20.
TEST(Death, TheBonusChancesGrowWithTheDistanceOfEveryDeath) {
    DeathWorld d;
    PlayerStatus::bonusProb = 5.0f;
    PlayerStatus::bonusAdProb = 1.0f;
    PlayerStatus::bonusStageProb = 0.0f;
    PlayerStatus::currentScore = 40;
    d.w.player().Die(CauseOfDeath::Accident);
    EXPECT_FLOAT_EQ(PlayerStatus::bonusProb, 45.0f);
    EXPECT_FLOAT_EQ(PlayerStatus::bonusAdProb, 81.0f);
    EXPECT_FLOAT_EQ(PlayerStatus::bonusStageProb, 20.0f);
}

TEST(Death, NothingHappensWhileInvincibleOrOnceTheRedavIvoHasTheCharacter) {
    DeathWorld d;
    GameServicesPlatform::Activate(std::make_shared<LocalGameServices>());
    d.w.t->CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    PlayerStatus::invincible = true;
    d.w.player().Die(CauseOfDeath::Bombed);
    PlayerStatus::invincible = false;
    auto* redavIvo = d.w.t->CreateObject("RedavIvoManager")->AddComponent<RedavIvoManager>();
    d.w.t.Step();
    redavIvo->killedByRedavIvo = true;
    d.w.player().Die(CauseOfDeath::Flattened);  // a car arriving too late

    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    EXPECT_EQ(PlayerProfile::Instance->GetTotalDeathCount(), 0);
    EXPECT_TRUE(PlayerStatus::screenShotDatas.empty());
    // Starts with a dummy score, so an empty list at the check proves that the callback ran and
    // found no submission, not that it was skipped.
    std::vector<LeaderboardScore> submitted{{-1, {}}};
    GameServicesPlatform::Active()->LoadScores(Leaderboards::OrmolinDeathRanking,
                                               [&](std::vector<LeaderboardScore> s) { submitted = s; });
    EXPECT_TRUE(submitted.empty());

    // killedByRedavIvo is still set here: it holds back the late car but lets the death by
    // RedavIvo itself through.
    d.w.player().Die(CauseOfDeath::RedavIvo);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_EQ(PlayerProfile::Instance->MysteriousDeathCount(), 1);
}

TEST(Death, TheFirstDeathSubmitsTheDistanceAndNoEarlierDeaths) {
    LogCapture capture;
    DeathWorld d;
    GameServicesPlatform::Activate(std::make_shared<LocalGameServices>());
    d.w.t->CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    PlayerStatus::currentScore = 23;
    // The death ranking gets 0 although the profile stands at 1 afterwards, so the submitted total
    // is taken before this death is counted.
    d.w.player().Die(CauseOfDeath::Drowned);
    EXPECT_TRUE(capture.Contains("Submit Distance Ranking success:23"));
    EXPECT_TRUE(capture.Contains("Submit Death Ranking success:0"));
    EXPECT_EQ(PlayerProfile::Instance->DrowneddDeathCount(), 1);
}

TEST(Death, ARecordIsKeptEvenWhenTheMessageTablesHaveNoAnswer) {
    LogCapture capture;
    DeathWorld d;
    d.messages->blankMessageProb = 1.0f;  // always asks the tables, which are empty
    // GetMessage throws when no table covers the distance. That error must not escape Die, or the
    // album would lose the record; it is logged and the blank code stands in.
    d.w.player().Die(CauseOfDeath::Bombed);
    ASSERT_EQ(PlayerStatus::screenShotDatas.size(), 1u);
    EXPECT_EQ(PlayerStatus::screenShotDatas[0].messageCode, "death_blank");
    EXPECT_TRUE(capture.Contains("No death message table for distance 0"));
}

TEST(Death, TheRunsCoinsAreBankedOnceAfterItsDeath) {
    DeathWorld d;
    Player& player = d.w.player();
    PlayerStatus::coins = 5;
    PlayerStatus::currentScore = PlayerStatus::maxScore = 150;
    player.AddCoin();  // still running: nothing to bank yet
    EXPECT_EQ(PlayerStatus::coins, 5);
    EXPECT_EQ(PlayerStatus::currentScore, 150);

    player.Die(CauseOfDeath::Bombed);
    // 150 earns 100 / 10 + 50 / 20 = 12.5 coins, cut to 12, and banking clears both scores.
    player.AddCoin();
    EXPECT_EQ(PlayerStatus::coins, 5 + 12);
    EXPECT_EQ(PlayerStatus::currentScore, 0);
    EXPECT_EQ(PlayerStatus::maxScore, 0);
    // A distance of 0 would still earn the minBonus of 2, so the cleared score alone cannot keep
    // the total at 17: a death must be banked a single time.
    player.AddCoin();  // the death menu shown again
    EXPECT_EQ(PlayerStatus::coins, 5 + 12);
}

TEST(Death, TheDeathMenusRollsResetTheChanceThatCameUp) {
    DeathWorld d;
    Player& player = d.w.player();
    // Weights above the whole range always come up.
    PlayerStatus::bonusProb = PlayerStatus::bonusAdProb = PlayerStatus::bonusStageProb = 1000.0f;
    // Of the three rolls, this one also requires a distance. A roll refused for that reason leaves
    // its weight untouched for a later run.
    PlayerStatus::currentScore = 0;
    EXPECT_FALSE(player.RollBonusButton());  // a run that went nowhere earns no bonus
    EXPECT_EQ(PlayerStatus::bonusProb, 1000.0f);
    EXPECT_TRUE(player.RollBonusAdButton());
    EXPECT_TRUE(player.RollBonusStageButton());
    EXPECT_EQ(PlayerStatus::bonusAdProb, 0.0f);
    EXPECT_EQ(PlayerStatus::bonusStageProb, 0.0f);
    PlayerStatus::currentScore = 1;
    // One unit of distance is enough. Winning sets the weight to 0, so the next roll loses until
    // another death adds to it.
    EXPECT_TRUE(player.RollBonusButton());
    EXPECT_EQ(PlayerStatus::bonusProb, 0.0f);
    // A weight of nothing never comes up.
    EXPECT_FALSE(player.RollBonusButton());
    EXPECT_FALSE(player.RollBonusAdButton());
}

TEST(Death, StopGrueEffectStopsTheModelsEffectsAndAnimator) {
    DeathWorld d;
    Player& player = d.w.player();
    // One effect is set playing first, so that the loop below has something StopGrueEffect must
    // have stopped.
    player.waterDrownEffect->Play();
    player.StopGrueEffect();
    for (ParticleSystem* effect : d.w.model().GetComponentsInChildren<ParticleSystem>(true)) {
        EXPECT_TRUE(effect->isStopped());
    }
    EXPECT_FALSE(d.w.model().GetComponent<Animator>()->enabled());
}

// --- the death animations ---

struct Animated : DeathWorld {
    Animated() : DeathWorld(true) {
        body = w.model().AddComponent<MeshRenderer>(MeshShapes::Box(glm::vec3(1.0f)), Material());
        w.player().dissolveSec = 0.5f;
        // Standing comes before the measurements, so scale and height hold the resting pose that
        // later checks compare with. A fatal gtest assertion cannot be used in a constructor,
        // hence EXPECT.
        EXPECT_TRUE(w.WaitUntilStanding());
        scale = w.model().localScale;
        height = w.position().y;
    }
    // 0 is a whole body and 1 a fully dissolved one. The pointer belongs to the model, so call
    // this only while the model exists.
    float Dissolve() const { return body->material().GetFloat(Material::kDissolveOffset); }
    Rigidbody& rb() { return *w.model().GetComponent<Rigidbody>(); }

    MeshRenderer* body = nullptr;
    glm::vec3 scale{1.0f};
    float height = 0.0f;
};

// With dissolveSec at 0.5 the offset is near 0.5 after 0.25 seconds and has reached 1 by 0.55. The
// end of the animation puts causeOfDeath back to Alive and dissolveTime to 0, so it does not start
// over on the next frame.
TEST(DeathAnimation, BlastsAndCrashesDissolveTheBodyOnce) {
    for (CauseOfDeath cause : {CauseOfDeath::Bombed, CauseOfDeath::Accident}) {
        Animated a;
        a.w.player().Die(cause);
        a.w.t.StepSeconds(0.25);
        EXPECT_GT(a.Dissolve(), 0.3f);
        EXPECT_LT(a.Dissolve(), 0.7f);
        a.w.t.StepSeconds(0.3);
        EXPECT_EQ(a.Dissolve(), 1.0f);
        EXPECT_EQ(a.w.player().causeOfDeath, CauseOfDeath::Alive);
        EXPECT_EQ(a.w.player().dissolveTime, 0.0f);
        EXPECT_EQ(a.w.model().localScale, a.scale);
    }
}

// The squash ends at half the x and z scale and nine tenths of y, with the body at height 0.5. A
// kinematic rigidbody is no longer moved by gravity or collisions, so the pose holds. This death
// does not dissolve the body.
TEST(DeathAnimation, AFlattenedCharacterIsSquashedOntoTheRoadInHalfASecond) {
    Animated a;
    a.w.player().Die(CauseOfDeath::Flattened);
    a.w.t.StepSeconds(0.55);
    glm::vec3 squashed = a.w.model().localScale;
    EXPECT_NEAR(squashed.x, a.scale.x * 0.5f, 1e-5f);
    EXPECT_NEAR(squashed.y, a.scale.y * 0.9f, 1e-5f);
    EXPECT_NEAR(squashed.z, a.scale.z * 0.5f, 1e-5f);
    EXPECT_NEAR(a.w.position().y, 0.5f, 1e-4f);
    EXPECT_TRUE(a.rb().isKinematic);
    EXPECT_EQ(a.Dissolve(), 0.0f);
}

TEST(DeathAnimation, DrownedAndBurntBodiesSinkWithTheirEffectAndGo) {
    struct Case {
        CauseOfDeath cause;
        // Takes the player as an argument because each case builds its own world; a lambda without
        // captures converts to this plain function pointer.
        ParticleSystem* (*effect)(Player&);
        const char* sound;
    };
    const Case cases[] = {
        {CauseOfDeath::Drowned, [](Player& p) { return p.waterDrownEffect.get(); }, "glug"},
        {CauseOfDeath::Lava, [](Player& p) { return p.magmaDrownEffect.get(); }, "sizzle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.cause)));
        Animated a;
        Listening ears(a.w);
        Player& player = a.w.player();
        player.drownAudio = testing::TestClip("glug");
        player.magmaAudio = testing::TestClip("sizzle");
        player.Die(c.cause);
        a.w.t.Step();
        EXPECT_TRUE(c.effect(player)->isPlaying());
        EXPECT_EQ(ears.Plays(c.sound), 1);
        EXPECT_TRUE(a.rb().isKinematic);
        // Sinking lasts about two seconds here, longer than the 0.5 set in dissolveSec. Shortly
        // before the end the body is still there to be measured, more than 0.9 lower and over 0.8
        // dissolved.
        a.w.t.StepSeconds(1.9);
        EXPECT_LT(a.w.position().y, a.height - 0.9f);
        EXPECT_GT(a.Dissolve(), 0.8f);
        a.w.t.StepSeconds(0.2);
        EXPECT_FALSE(player.m_transform);  // dissolved and gone
        // Still 1 after some two seconds of frames: the clip starts once with the animation and is
        // not restarted while the body sinks.
        EXPECT_EQ(ears.Plays(c.sound), 1);
    }
}

// The player's own animation does nothing for this cause except return causeOfDeath to Alive;
// scale, dissolve and physics stay as they were.
TEST(DeathAnimation, TheRedavIvoAnimatesTheCharacterItself) {
    Animated a;
    a.w.player().Die(CauseOfDeath::RedavIvo);
    a.w.t.StepSeconds(1.0);
    EXPECT_EQ(a.w.player().causeOfDeath, CauseOfDeath::Alive);
    EXPECT_EQ(a.Dissolve(), 0.0f);
    EXPECT_EQ(a.w.model().localScale, a.scale);
    EXPECT_FALSE(a.rb().isKinematic);
}

TEST(DeathAnimation, AFallingBodyStopsOutOfSight) {
    Animated a;
    // The test does not call Die: the hop leads off the strip and the fall brings the death about.
    // Unlike after a blast, causeOfDeath keeps its value instead of returning to Alive.
    a.w.charge().touchDirVertical = -1;  // off the back of the strip
    a.w.t.StepSeconds(6.0);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_EQ(a.w.player().causeOfDeath, CauseOfDeath::FallenDown);
    float y = a.w.position().y;
    // The body halts once it has passed -10, so the last frame of the fall may carry it part of a
    // unit further. The exact comparison a second later shows that nothing moves it any more.
    EXPECT_LE(y, -10.0f);
    EXPECT_GT(y, -11.0f);
    a.w.t.StepSeconds(1.0);
    EXPECT_EQ(a.w.position().y, y);
}

}  // namespace
}  // namespace grue
