#pragma once

#include <array>
#include <memory>
#include <tuple>
#include <type_traits>

#include "content/audio/AmbientSounds.h"
#include "state/GameEnums.h"

namespace grue {

class AudioClip;

// Every sound of the game. They are synthesised on first use and shared from then on.
struct GameSoundSet {
    using Clip = std::shared_ptr<AudioClip>;
    static constexpr std::size_t kCauses =
        std::tuple_size_v<std::remove_cvref_t<decltype(EnumMembers<CauseOfDeath>())>>;

    Clip hop;
    Clip chargedHop;
    Clip chargeLoop;
    Clip coin;
    Clip splash;
    Clip lava;
    Clip uiPress;
    std::array<Clip, kCauses> deaths;           // by CauseOfDeath; none for Alive
    std::array<Clip, kAmbienceCount> ambience;  // by Ambience
    struct {
        Clip start, play, gacha, skinGallery, photoAlbum;
    } music;
};

const GameSoundSet& GameSounds();

// The death sound of a cause; none for `Alive`.
std::shared_ptr<AudioClip> DeathSound(CauseOfDeath cause);
// The ambient loop (a terrain theme's `envSE`) of theme `index`; the ambiences repeat for
// themes beyond their count.
std::shared_ptr<AudioClip> ThemeAmbience(int index);

}  // namespace grue
