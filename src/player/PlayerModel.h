#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"
#include "player/Player.h"
#include "state/GameEnums.h"

namespace grue {

class AudioClip;
struct TerrainPattern;

// The component on every skin's model: what the skin is called, which kind it is and where it
// sorts, how it sounds and looks, and the theme its strip is built in. In the play scene it also
// hears the model's contacts and tells the character whether it stands on ground or a log.
class PlayerModel : public Cloneable<PlayerModel> {
public:
    Ref<Player> player;                     // the character that owns this model, in the play scene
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
    // On the skin screen, an owned skin calls out once.
    void PlayCallAudio();

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void TryBoardLog(const Collision& collision);
};

}  // namespace grue
