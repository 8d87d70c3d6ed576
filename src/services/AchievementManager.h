#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"

namespace grue {

class SceneObject;

// Turns game events and the lifetime statistics into achievement unlocks and progress on the
// game-services platform. It keeps no counters: every check reads the profile or the status
// store when it is called. An achievement that the platform knows to be further along than the
// local counter (a reinstall, another device) pulls the counter up to it.
class AchievementManager : public Cloneable<AchievementManager> {
public:
    static AchievementManager* Instance;

    void GetGachaAchievement(const SceneObject* gachaResult);
    void GetYouAreNotSoLucky();
    void GetSkinCountAchievement();
    void GetDeathAchievement();
    void GetDistanceAchievement(bool superJumpOnly);
    void GetIdeaRidadazuvAchievement();
    void GetCompanion();
    void GetDontShootAlly();
    void GetTransparencyAwakening();
    void GetJumpAchievement();
    void GetLustful();
    void GetVanish();
    void GetBoardNoNeed();

    // Unlocks the achievement unless the platform already has it unlocked.
    void UnlockAchievement(std::string_view achievement);
    // Reports current of goal, first raising the counter (through setValue, which stores it and
    // re-checks) to what the platform already knows; nothing once the platform has it complete.
    void IncrementAchievement(std::string_view achievement, int current, int goal,
                              const std::function<void(int)>& setValue);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace grue
