/*
 * Copies a button's target status into the shared PlayerStatus while playable.
 */
#include "content/ui/PlayStatusButton.h"

#include "state/PlayerStatus.h"

namespace grue {

void PlayStatusButton::ChangePlayerStatus() {
    if (PlayerStatus::playable) PlayerStatus::playStatus = playStatus;
}

}  // namespace grue
