#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"
#include "state/GameEnums.h"

namespace grue {

class AudioClip;
struct TerrainPattern;

// What a skin's model says about the skin: what it is called, which kind it is and where it
// sorts, how it sounds and looks, and the theme its strip is built in. The catalogue, the
// achievements and the terrain read a skin through this; the character's model adds the rest.
class SkinDescription : public Component {
public:
    std::string name;                       // localization key of the display name
    std::shared_ptr<AudioClip> moveAudio1;  // the skin's hop sound
    std::shared_ptr<AudioClip> deathAudio1;
    std::shared_ptr<AudioClip> deathAudio2;
    std::shared_ptr<AudioClip> callAudio;  // the skin's call, in the gallery and at the gacha
    std::string message;                   // localization key of the home-screen message
    std::string deathMessage;              // message code of the skin's own death message
    Ref<SoundSource> audioSource;          // plays callAudio
    Sprite skinImage;
    GrueType grueType = GrueType::Normal;
    int gachaMonth = 0;
    int unlockGrueCoins = 0;
    int sortPriority = 0;
    std::shared_ptr<TerrainPattern> terrainPattern;  // the theme the strip is built in

    bool IsSeasonGrue() const { return grueType == GrueType::Season; }
    bool IsSpecialGrue() const { return grueType == GrueType::Special; }
};

}  // namespace grue
