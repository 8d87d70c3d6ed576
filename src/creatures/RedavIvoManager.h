#pragma once

#include "platform/core/Component.h"

namespace grue {

// The RedavIvo, which comes for a player who stops making progress. For now it only carries the
// flag that the death handler reads: once the RedavIvo has taken the character, no other death
// counts for the rest of the run.
class RedavIvoManager : public Cloneable<RedavIvoManager> {
public:
    static RedavIvoManager* Instance;

    bool killedByRedavIvo = false;
    // The broken-glass screen effect is on; it lasts until the play scene is loaded again.
    bool showBrokenGlass = false;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace grue
