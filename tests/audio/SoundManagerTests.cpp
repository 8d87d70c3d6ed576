/*
 * Drives the sound manager through whole frames on a silent device and checks which voices start,
 * when, and how loud the music is. SetUp registers the scenes and adopts one manager, which then
 * lives through the scene changes. Tests set the global play status, load scenes and step the
 * engine, then read the music source's clip, volume and playing state. Most begin from
 * ReachHomeMusic, so that a fade-out starts at full volume.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestKit.h"
#include "effects/SoundManager.h"
#include "state/PlayerStatus.h"
#include "world/TerrainGenerator.h"

namespace grue {
namespace {

constexpr float kFadeIn = 1.0f;
constexpr float kFadeOut = 0.5f;
constexpr float kMaxVolume = 0.8f;

// Each role has a clip of its own, so comparing pointers tells which music is set or sounding.
struct Clips {
    std::shared_ptr<AudioClip> title = testing::TestClip("title");
    std::shared_ptr<AudioClip> skin = testing::TestClip("skin");
    std::shared_ptr<AudioClip> gacha = testing::TestClip("gacha");
    std::shared_ptr<AudioClip> photo = testing::TestClip("photo");
    std::shared_ptr<AudioClip> meadow = testing::TestClip("meadow");
    std::shared_ptr<AudioClip> hop = testing::TestClip("hop", 0.2f);
};

// The manager as a scene carries it: its two sources on child objects.
std::shared_ptr<SceneObject> MakeManager(const Clips& clips) {
    // Builds a new object tree on each call, since the play scene's recipe needs a second manager
    // beside the one SetUp adopts.
    auto object = SceneObject::Create("SoundManager");
    auto bgmObject = SceneObject::Create("BGM");
    auto seObject = SceneObject::Create("SE");
    bgmObject->SetParent(object.get());
    seObject->SetParent(object.get());
    auto* bgm = bgmObject->AddComponent<SoundSource>();
    bgm->SetClip(clips.title);
    bgm->SetLoop(true);
    // Silent at first, so the first fade-in has the whole way to the maximum to climb.
    bgm->SetVolume(0.0f);
    auto* manager = object->AddComponent<SoundManager>();
    manager->bgmPlayer = bgm;
    manager->sePlayer = seObject->AddComponent<SoundSource>();
    manager->bgmFadeInTime = kFadeIn;
    manager->bgmFadeOutTime = kFadeOut;
    manager->bgmMaxVolume = kMaxVolume;
    manager->skinSceneBGM = clips.skin;
    manager->gachaSceneBGM = clips.gacha;
    manager->photoSceneBGM = clips.photo;
    return object;
}

// The engine and the silent device come from the AudioFixture base, so they exist before the clips
// and outlive them.
struct SoundManagers : ::testing::Test, testing::AudioFixture {
    Clips clips;
    SoundManager* manager = nullptr;

    void SetUp() override {
        for (const char* name : {"SkinScene", "Gacha_Timeline", "PhotoScene", "Credits"}) {
            t->scenes().Register(name, {});
        }
        // The play scene brings its own manager (removed, since one survives) and the strip whose
        // theme gives the ambience. The strip is never started: only its theme matters here.
        t->scenes().Register("PlayScene", SceneRecipe{{[this](Scene& scene) {
                                 scene.AddRoot(MakeManager(clips));
                                 auto strip = SceneObject::Create("Strip");
                                 // Switched off before the generator is added, so the strip never
                                 // gets to build terrain.
                                 strip->SetActive(false);
                                 auto* generator = strip->AddComponent<TerrainGenerator>();
                                 generator->terrainPattern = std::make_shared<TerrainPattern>();
                                 generator->terrainPattern->envSE = clips.meadow;
                                 // Set by hand, because the inactive strip serves only as the
                                 // place where the scene's ambience is looked up.
                                 TerrainGenerator::Instance = generator;
                                 scene.AddRoot(strip);
                             }}});
        // The engine keeps the object; `manager` is a plain pointer that stays good only while
        // that object lives.
        manager = t->Adopt(MakeManager(clips))->GetComponent<SoundManager>();
        t.Step();
    }

    SoundSource& bgm() { return *manager->bgmPlayer; }

    // Home screen with the music faded in fully.
    void ReachHomeMusic() {
        PlayerStatus::playStatus = PlayStatus::Home;
        // The extra 0.1 seconds carries the fade past its end, so the volume can be compared with
        // the maximum itself.
        t.StepSeconds(kFadeIn + 0.1);
        ASSERT_TRUE(bgm().isPlaying());
        ASSERT_FLOAT_EQ(bgm().volume(), kMaxVolume);
    }

    // Steps until the music stops; the number of frames it took.
    int StepUntilMusicStops() {
        // Gives up after 600 frames, ten seconds at 60 a second, so music that never stops fails
        // the test instead of hanging it.
        for (int frames = 1; frames <= 600; ++frames) {
            t.Step();
            if (!bgm().isPlaying()) return frames;
        }
        return -1;
    }
};

TEST_F(SoundManagers, EffectsPlayAtOnceOrAfterTheirDelayAndOverlap) {
    manager->PlaySE(clips.hop, 0.0f);
    manager->PlaySE(clips.hop, 0.0f);
    // Both voices sound at once: the second start does not cut off the first.
    EXPECT_EQ(VoicesOf(clips.hop).size(), 2u);

    manager->PlaySE(clips.hop, 0.5f);
    // The two waits straddle the delay: at 0.45 seconds the third sound is still due, at 0.55 it
    // has started.
    t.StepSeconds(0.45);
    EXPECT_EQ(device->playCount(), 2u);
    t.StepSeconds(0.1);
    EXPECT_EQ(device->playCount(), 3u);

    manager->PlaySE(nullptr, 0.0f);
    manager->PlaySE(nullptr, 0.2f);
    // Waits past the 0.2 second delay, so the delayed missing clip has had its turn before the
    // count is read.
    t.StepSeconds(0.3);
    EXPECT_EQ(device->playCount(), 3u) << "a missing clip plays nothing";
}

TEST_F(SoundManagers, HomeFadesTheMusicInFromSilenceWhilePlayingNeverDoes) {
    PlayerStatus::playStatus = PlayStatus::Playing;
    // Twice the fade-in time, so a fade wrongly begun during play would have shown.
    t.StepSeconds(2.0);
    EXPECT_FALSE(bgm().isPlaying());

    PlayerStatus::playStatus = PlayStatus::Home;
    t.Step();
    EXPECT_TRUE(bgm().isPlaying());
    t.StepSeconds(kFadeIn / 2);
    // Halfway through the fade the volume should be near 0.4; the bounds 0.24 and 0.56 allow for
    // frame steps.
    EXPECT_GT(bgm().volume(), 0.3f * kMaxVolume);
    EXPECT_LT(bgm().volume(), 0.7f * kMaxVolume);
    t.StepSeconds(kFadeIn / 2 + 0.1);
    EXPECT_FLOAT_EQ(bgm().volume(), kMaxVolume);
}

TEST_F(SoundManagers, ASceneChangeFadesOutStopsAndSwitchesToTheScenesMusic) {
    ReachHomeMusic();
    PlayerStatus::playStatus = PlayStatus::Skin;
    t->scenes().LoadScene("SkinScene");
    t.Step(10);
    EXPECT_TRUE(bgm().isPlaying());
    EXPECT_EQ(bgm().clip(), clips.title) << "the old music fades out";
    EXPECT_LT(bgm().volume(), kMaxVolume);

    // Adds the ten frames already stepped since the scene was loaded.
    int frames = 10 + StepUntilMusicStops();
    // A fade of 0.5 seconds is 30 frames, so 28 to 32 pass.
    EXPECT_NEAR(frames / 60.0, kFadeOut, 2.0 / 60.0);
    // The clip changes only once the old one has stopped, with the volume at zero, so no jump is
    // heard.
    EXPECT_EQ(bgm().clip(), clips.skin);
    EXPECT_EQ(bgm().volume(), 0.0f);

    t.Step();
    EXPECT_TRUE(bgm().isPlaying()) << "the gallery's music fades in from silence";
    EXPECT_EQ(VoicesOf(clips.skin).size(), 1u);
    t.StepSeconds(kFadeIn + 0.1);
    EXPECT_FLOAT_EQ(bgm().volume(), kMaxVolume);
}

// A quick restart hands touches back before the old music has faded out; a run started then
// still gets the new scene's music.
TEST_F(SoundManagers, ARunStartedWhileTheOldMusicFadesOutGetsTheNewMusic) {
    ReachHomeMusic();
    t->scenes().LoadScene("PlayScene");
    // Half the fade-out, 0.25 seconds, so the old music still sounds when the status turns to
    // Playing.
    t.StepSeconds(kFadeOut * 0.5);
    PlayerStatus::playStatus = PlayStatus::Playing;
    // Covers the rest of the fade-out and a whole fade-in, with time to spare.
    t.StepSeconds(kFadeOut + kFadeIn + 0.1);
    EXPECT_TRUE(bgm().isPlaying());
    EXPECT_EQ(bgm().clip(), clips.meadow);
    EXPECT_FLOAT_EQ(bgm().volume(), kMaxVolume);
}

TEST_F(SoundManagers, EachSceneHasItsMusicAndOtherScenesKeepTheOldOneStopped) {
    struct Case {
        const char* scene;
        std::shared_ptr<AudioClip> clip;
    };
    // The order matters: Credits has no music of its own and keeps the meadow clip that PlayScene
    // set just before it.
    for (const Case& c : {Case{"Gacha_Timeline", clips.gacha}, Case{"PhotoScene", clips.photo},
                          Case{"PlayScene", clips.meadow}, Case{"Credits", clips.meadow}}) {
        SCOPED_TRACE(c.scene);
        // Brings the music back to full volume for every round, since the round before left it
        // only starting to fade in.
        ReachHomeMusic();
        // The play status the loader sets lets no fade-in start by itself.
        PlayerStatus::playStatus = PlayStatus::Playing;
        t->scenes().LoadScene(c.scene);
        t.StepSeconds(kFadeOut + 1.0);
        EXPECT_FALSE(bgm().isPlaying());
        EXPECT_EQ(bgm().volume(), 0.0f);
        EXPECT_EQ(bgm().clip(), c.clip);

        // Asked for directly, the fade-in starts the music even in the Playing status, which shows
        // that the clip was ready.
        manager->FadeInBGM();
        EXPECT_TRUE(bgm().isPlaying());
        EXPECT_EQ(VoicesOf(c.clip).size(), 1u);
    }
}

TEST_F(SoundManagers, TheFirstManagerSurvivesAndTheCopiesScenesBringRemoveThemselves) {
    // A reference that can be tested for a destroyed object, which the plain pointer cannot.
    Ref<SoundManager> first(manager);
    ReachHomeMusic();
    t->scenes().LoadScene("PlayScene");
    t.Step();
    EXPECT_TRUE(first);
    EXPECT_EQ(SoundManager::Instance, manager);
    // After one frame the copy that came with PlayScene is gone, and the instance still points to
    // the first manager.
    EXPECT_EQ(t->FindObjectsOfType<SoundManager>().size(), 1u);
    // The one start counted is the title music from the home screen.
    EXPECT_EQ(device->playCount(), 1u) << "the copy stays quiet until it is gone";
    EXPECT_GT(StepUntilMusicStops(), 0);
    EXPECT_EQ(bgm().clip(), clips.meadow);

    // The copy left with its scene-change registration: the next change is the survivor's alone.
    t.Step();
    EXPECT_TRUE(bgm().isPlaying());
    // A second change follows because a registration left by the removed copy would only act on a
    // later scene change.
    t->scenes().LoadScene("SkinScene");
    EXPECT_GT(StepUntilMusicStops(), 0);
    EXPECT_EQ(bgm().clip(), clips.skin);
}

}  // namespace
}  // namespace grue
