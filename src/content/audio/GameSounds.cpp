/*
 * Synthesises the whole sound set on the first call to GameSounds, with one asynchronous task per
 * clip. DeathSound and ThemeAmbience look their clips up in that same set, so whichever function
 * is called first waits for every sound, not just its own.
 */
#include "content/audio/GameSounds.h"

#include <future>
#include <vector>

#include "content/audio/EffectSounds.h"
#include "content/audio/SceneMusic.h"
#include "platform/audio/AudioClip.h"

namespace grue {
namespace {

using Clip = GameSoundSet::Clip;

// Each sound is independent, so they are synthesised side by side.
GameSoundSet Synthesise() {
    std::vector<std::future<void>> jobs;
    auto build = [&](Clip& into, auto make) {
        // Each task writes a different member of the set, so no lock is needed. The callable is
        // copied because the caller's lambda may be gone before the task runs.
        jobs.push_back(std::async(std::launch::async, [&into, make] { into = make(); }));
    };
    GameSoundSet set;
    build(set.hop, effect_sounds::Hop);
    build(set.chargedHop, effect_sounds::ChargedHop);
    build(set.chargeLoop, effect_sounds::ChargeLoop);
    build(set.coin, effect_sounds::Coin);
    build(set.splash, effect_sounds::Splash);
    build(set.lava, effect_sounds::Lava);
    build(set.uiPress, effect_sounds::UiPress);
    for (const auto& member : EnumMembers<CauseOfDeath>()) {
        CauseOfDeath cause = member.value;
        // The enumerator's value is the array index, so values must stay below the number of
        // enumerators.
        build(set.deaths[static_cast<int>(cause)], [cause] { return effect_sounds::Death(cause); });
    }
    for (int i = 0; i < kAmbienceCount; ++i) {
        build(set.ambience[i], [i] { return BuildAmbience(static_cast<Ambience>(i)); });
    }
    build(set.music.start, [] { return BuildSceneMusic(SceneTune::Start); });
    build(set.music.play, [] { return BuildSceneMusic(SceneTune::Play); });
    build(set.music.gacha, [] { return BuildSceneMusic(SceneTune::Gacha); });
    build(set.music.skinGallery, [] { return BuildSceneMusic(SceneTune::SkinGallery); });
    build(set.music.photoAlbum, [] { return BuildSceneMusic(SceneTune::PhotoAlbum); });
    // Waits for each task and rethrows its exception; the set may not be returned while tasks
    // still write to it.
    for (auto& job : jobs) job.get();
    return set;
}

}  // namespace

const GameSoundSet& GameSounds() {
    static const GameSoundSet sounds = Synthesise();
    return sounds;
}

std::shared_ptr<AudioClip> DeathSound(CauseOfDeath cause) {
    int index = static_cast<int>(cause);
    const auto& deaths = GameSounds().deaths;
    return index >= 0 && index < static_cast<int>(deaths.size()) ? deaths[index] : nullptr;
}

std::shared_ptr<AudioClip> ThemeAmbience(int index) {
    const auto& ambience = GameSounds().ambience;
    int count = static_cast<int>(ambience.size());
    // The second modulo brings negative indices into range: with 4 ambiences, -1 gives 3 and 5
    // gives 1.
    return ambience[((index % count) + count) % count];
}

}  // namespace grue
