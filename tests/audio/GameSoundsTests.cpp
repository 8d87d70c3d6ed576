/*
 * Checks the game's sound set by reading the clips' samples, with no sound device. Two helpers
 * gather the clips: one the looping sounds, the other those plus the single effects and the death
 * sounds. The audibility test walks the full list, the seam test only the loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "content/audio/GameSounds.h"
#include "platform/audio/AudioClip.h"

namespace grue {
namespace {

using Clip = std::shared_ptr<AudioClip>;

std::vector<Clip> Loops() {
    const GameSoundSet& s = GameSounds();
    std::vector<Clip> loops{s.chargeLoop,  s.music.start,       s.music.play,
                            s.music.gacha, s.music.skinGallery, s.music.photoAlbum};
    loops.insert(loops.end(), s.ambience.begin(), s.ambience.end());
    return loops;
}

std::vector<Clip> All() {
    const GameSoundSet& s = GameSounds();
    std::vector<Clip> all{s.hop, s.chargedHop, s.coin, s.splash, s.lava, s.uiPress};
    for (const auto& member : EnumMembers<CauseOfDeath>()) {
        // Alive has no death sound: DeathSound gives null for it, which would fail the null check
        // on the list.
        if (member.value != CauseOfDeath::Alive) all.push_back(DeathSound(member.value));
    }
    auto loops = Loops();
    all.insert(all.end(), loops.begin(), loops.end());
    return all;
}

TEST(GameSounds, EverySoundIsItsOwnAndAudible) {
    EXPECT_EQ(DeathSound(CauseOfDeath::Alive), nullptr);
    std::set<std::string> names;
    for (const Clip& clip : All()) {
        ASSERT_NE(clip, nullptr);
        SCOPED_TRACE(clip->name());
        // The insert reports false for a name already in the set, so a clip listed twice fails as
        // well.
        EXPECT_TRUE(names.insert(clip->name()).second) << "two sounds share a name";
        EXPECT_GT(clip->length(), 0.04f);
        int peak = 0;
        // The peak must pass 8191, a quarter of full scale.
        for (std::int16_t s : clip->pcm()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 32767 / 4);
    }
}

TEST(GameSounds, LoopsRepeatWithoutAClick) {
    // Across the seam the wave may jump no more than it does between neighbours near it.
    constexpr std::size_t kNear = 200;
    for (const Clip& clip : Loops()) {
        SCOPED_TRACE(clip->name());
        const auto& pcm = clip->pcm();
        const std::size_t n = pcm.size();
        int nearStep = 0;
        for (std::size_t i = 1; i < kNear; ++i) {
            // Takes the largest step among the first and the last 200 samples. A clip needs at
            // least that many, or the index n - i - 1 would wrap below zero.
            nearStep =
                std::max({nearStep, std::abs(pcm[i] - pcm[i - 1]), std::abs(pcm[n - i] - pcm[n - i - 1])});
        }
        EXPECT_LE(std::abs(pcm[n - 1] - pcm[0]), nearStep);
    }
}

TEST(GameSounds, ThemesTakeTheAmbiencesInTurn) {
    const auto& ambience = GameSounds().ambience;
    EXPECT_EQ(ThemeAmbience(0), ambience[0]);
    EXPECT_EQ(ThemeAmbience(kAmbienceCount + 1), ambience[1]);
    // Indexes wrap both ways: one past the count plus one gives entry 1, and -1 gives the last.
    EXPECT_EQ(ThemeAmbience(-1), ambience[kAmbienceCount - 1]);
}

}  // namespace
}  // namespace grue
