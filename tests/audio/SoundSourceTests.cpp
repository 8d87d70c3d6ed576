/*
 * Drives a SoundSource through simulated time and checks what reaches the audio device. Most tests
 * share a fixture holding one source, a two-second clip and a quarter-second clip; they start
 * sounds, step the engine, then compare the source's own isPlaying with the device's voices and
 * its record of plays. The last test runs without the fixture, so it can judge by isPlaying alone.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestKit.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundSource.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// The base classes are built before these members, so the engine t from AudioFixture already
// exists when source is created on it. The leading :: is needed because plain testing here finds
// grue::testing.
struct SoundSources : ::testing::Test, testing::AudioFixture {
    SoundSource* source = t->CreateObject("speaker")->AddComponent<SoundSource>();
    std::shared_ptr<AudioClip> music = testing::TestClip("music", 2.0f);
    std::shared_ptr<AudioClip> blip = testing::TestClip("blip", 0.25f);
};

TEST_F(SoundSources, OneShotsOverlapEachOtherAndTheMainClipUntilTheirEnd) {
    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(blip);
    source->PlayOneShot(blip, 0.5f);

    EXPECT_EQ(VoicesOf(blip).size(), 2u);
    EXPECT_EQ(VoicesOf(music).size(), 1u);
    // Plays are recorded in the order they were started, so index 0 is the looping music and index
    // 2 the half-volume blip.
    ASSERT_EQ(device->recentPlays().size(), 3u);
    EXPECT_EQ(device->recentPlays()[0].clip, "music");
    EXPECT_TRUE(device->recentPlays()[0].loop);
    EXPECT_FLOAT_EQ(device->recentPlays()[2].volume, 0.5f);

    t.StepSeconds(0.3);
    EXPECT_TRUE(VoicesOf(blip).empty());
    t.StepSeconds(3.0);
    EXPECT_TRUE(source->isPlaying()) << "a looping clip plays on past its length";

    source->PlayOneShot(blip);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device->voices().empty()) << "Stop silences the one-shots too";
}

TEST_F(SoundSources, AClipPlayedOnceEndsAfterItsLengthAndPlayRestartsIt) {
    source->SetClip(blip);
    source->Play();
    t.StepSeconds(0.2);
    EXPECT_TRUE(source->isPlaying());
    // 0.2 + 0.1 = 0.3 s, just past the clip's 0.25 s.
    t.StepSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device->voices().empty());

    source->Play();
    source->Play();
    EXPECT_EQ(VoicesOf(blip).size(), 1u) << "a restart replaces the main clip, it does not add one";
    source->SetClip(music);
    EXPECT_FALSE(source->isPlaying()) << "a new clip waits for the next Play";
}

TEST_F(SoundSources, APlayDelayedStartsAfterItsDelayUnlessStopped) {
    source->SetClip(blip);
    source->PlayDelayed(0.5f);
    t.StepSeconds(0.45);
    EXPECT_FALSE(source->isPlaying());
    // At 0.55 s the clip has been going for about 0.05 s of its 0.25 s.
    t.StepSeconds(0.1);
    EXPECT_TRUE(source->isPlaying());

    source->PlayDelayed(0.5f);
    source->Stop();
    t.StepSeconds(1.0);
    EXPECT_FALSE(source->isPlaying());
    // A blip started at 0.5 s would be over by 0.75 s, so isPlaying alone could not reveal it. The
    // count still at one, from the first delayed play, shows the second never started.
    EXPECT_EQ(device->playCount(), 1u);
}

TEST_F(SoundSources, TheMasterVolumeFromTheOptionsScalesEverySoundAtOnce) {
    source->SetVolume(0.5f);
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(blip, 0.5f);

    PlayerStatus::optionData.volume = 0.6f;
    AudioListener::SetVolume(PlayerStatus::optionData.volume);
    EXPECT_FLOAT_EQ(device->EffectiveVolume(VoicesOf(music).at(0)), 0.3f);
    // One-shot volume, source volume and master volume multiply: 0.5 * 0.5 * 0.6 = 0.15.
    EXPECT_FLOAT_EQ(device->EffectiveVolume(VoicesOf(blip).at(0)), 0.15f);

    source->SetVolume(1.0f);
    EXPECT_FLOAT_EQ(device->EffectiveVolume(VoicesOf(music).at(0)), 0.6f)
        << "a playing sound follows its source";
    EXPECT_FLOAT_EQ(device->EffectiveVolume(VoicesOf(blip).at(0)), 0.3f);
}

TEST_F(SoundSources, ADisabledOrCopiedSourceCarriesNoSoundOfTheOriginal) {
    source->SetClip(music);
    source->SetLoop(true);
    source->SetVolume(0.4f);
    source->Play();

    SceneObject* copy = t->Instantiate(*source->gameObject());
    auto* copied = copy->GetComponent<SoundSource>();
    EXPECT_EQ(copied->clip(), music);
    EXPECT_TRUE(copied->loop());
    EXPECT_FLOAT_EQ(copied->volume(), 0.4f);
    EXPECT_FALSE(copied->isPlaying());
    // The copy has started nothing, so its Stop must find no voices, not even those of the source
    // it was copied from.
    copied->Stop();
    EXPECT_TRUE(source->isPlaying()) << "stopping the copy leaves the original's sound alone";

    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device->voices().empty());
}

TEST(SoundSourceWithoutDevice, KeepsTimeSilentlyWhenNoDeviceIsOpen) {
    testing::TestEngine t;
    auto* source = t->CreateObject("speaker")->AddComponent<SoundSource>();
    source->SetClip(testing::TestClip("blip", 0.25f));
    source->Play();
    source->PlayOneShot(source->clip());
    EXPECT_TRUE(source->isPlaying());
    t.StepSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace grue
