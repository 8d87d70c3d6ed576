#pragma once

#include "platform/core/Ref.h"
#include "player/Player.h"
#include "state/SkinDescription.h"

namespace grue {

// The component on every skin's model. In the play scene it also hears the model's contacts and
// tells the character whether it stands on ground or a log.
class PlayerModel : public Cloneable<PlayerModel, SkinDescription> {
public:
    Ref<Player> player;  // the character that owns this model, in the play scene

    // On the skin screen, an owned skin calls out once.
    void PlayCallAudio();

    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

private:
    void TryBoardLog(const Collision& collision);
};

}  // namespace grue
