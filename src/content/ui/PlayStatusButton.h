#pragma once

#include "platform/core/Component.h"
#include "state/GameEnums.h"

namespace grue {

// Moves the play screen to another play status without leaving the scene: opens and closes the
// option screen and its panels. A press while the game is not playable (a scene change under
// way) does nothing.
class PlayStatusButton : public Cloneable<PlayStatusButton> {
public:
    PlayStatus playStatus = PlayStatus::Home;

    // The click handler the screen binds to the button.
    void ChangePlayerStatus();
};

}  // namespace grue
