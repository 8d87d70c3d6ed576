#pragma once

#include <string>
#include <string_view>

#include "platform/locale/Notice.h"
#include "platform/services/GameServicesPlatform.h"

namespace grue {

// What the game knows of its achievements on the game-services platform, one handle per
// achievement by name: loaded from the active platform when first asked for (and again when
// another platform is activated), then kept up to date by the answers to the game's own unlocks,
// reveals and increments. Reading a handle costs no call to the platform, so checks that run
// every frame stay cheap. Without an active platform every call is dropped.
class AchievementHandles {
public:
    // The handle of one of the game's achievements; throws for a name the game does not have.
    static const AchievementState& Get(std::string_view name);

    static void Unlock(std::string_view name);
    static void Reveal(std::string_view name);
    // Reports current of goal; the known progress follows the platform's rule and never goes back.
    static void Increment(std::string_view name, int current, int goal);

    // Raised once for each achievement that becomes unlocked while the game runs.
    static Notice<const std::string&>& BecameUnlocked();

    AchievementHandles() = delete;
};

}  // namespace grue
