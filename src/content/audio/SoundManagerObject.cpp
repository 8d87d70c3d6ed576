/*
 * Assembles the sound manager as a small object tree: a root with the SoundManager and two
 * children, each with a SoundSource, one looping for music and one for effects. The manager
 * reaches both sources through plain pointers, so the children must live as long as it uses them.
 * The first music comes from the caller, the other scene musics from the set that GameSounds
 * returns.
 */
#include "content/audio/SoundManagerObject.h"

#include "content/audio/GameSounds.h"
#include "effects/SoundManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"

namespace grue {
namespace {

constexpr float kFadeInSeconds = 1.5f;
constexpr float kFadeOutSeconds = 0.5f;
constexpr float kMusicVolume = 0.6f;  // leaves room for the effects above the music

}  // namespace

std::shared_ptr<SceneObject> BuildSoundManager(std::shared_ptr<AudioClip> firstBGM) {
    const GameSoundSet& sounds = GameSounds();
    auto object = SceneObject::Create("SoundManager");
    auto bgmObject = SceneObject::Create("BGM");
    auto seObject = SceneObject::Create("SE");
    auto* bgm = bgmObject->AddComponent<SoundSource>();
    bgm->SetLoop(true);
    bgm->SetVolume(0.0f);  // the screens fade the music in
    // `firstBGM` defaults to null, so the source may be handed no clip here.
    bgm->SetClip(std::move(firstBGM));
    auto* se = seObject->AddComponent<SoundSource>();
    bgmObject->SetParent(object.get());
    seObject->SetParent(object.get());

    auto* manager = object->AddComponent<SoundManager>();
    manager->bgmPlayer = bgm;
    manager->sePlayer = se;
    manager->bgmFadeInTime = kFadeInSeconds;
    manager->bgmFadeOutTime = kFadeOutSeconds;
    manager->bgmMaxVolume = kMusicVolume;
    manager->skinSceneBGM = sounds.music.skinGallery;
    manager->gachaSceneBGM = sounds.music.gacha;
    manager->photoSceneBGM = sounds.music.photoAlbum;
    return object;
}

}  // namespace grue
