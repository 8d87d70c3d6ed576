#pragma once

#include "platform/core/Component.h"

namespace grue {

// Re-checks achievements when what they measure changes; the checks come with the achievements.
class AchievementManager : public Cloneable<AchievementManager> {
public:
    static AchievementManager* Instance;

    void GetIdeaRidadazuvAchievement() {}
    void GetYouAreNotSoLucky() {}
    void GetJumpAchievement() {}
    void GetLustful() {}
    void GetVanish() {}
    void GetBoardNoNeed() {}
    void GetSkinCountAchievement() {}
    void GetDeathAchievement() {}
    void GetDistanceAchievement(bool /*superJumpOnly*/) {}
    void GetTransparencyAwakening() {}
    void GetGachaAchievement(SceneObject* /*result*/) {}

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace grue
