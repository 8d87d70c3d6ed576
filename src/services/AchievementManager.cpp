#include "services/AchievementManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/core/Globals.h"

namespace grue {

AchievementManager* AchievementManager::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { AchievementManager::Instance = nullptr; });
}  // namespace

// One manager for the whole game: it survives scene changes and a reloaded scene's copy goes away.
void AchievementManager::Awake() { ClaimSurvivingInstance(*this, Instance); }

void AchievementManager::OnDestroy() { ReleaseInstance(*this, Instance); }

}  // namespace grue
