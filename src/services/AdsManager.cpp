#include "services/AdsManager.h"

#include "platform/core/Globals.h"
#include "platform/core/SurvivingInstance.h"

namespace grue {

AdsManager* AdsManager::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { AdsManager::Instance = nullptr; });
}  // namespace

void AdsManager::Awake() {
    ClaimSurvivingInstance(*this, Instance);
}

void AdsManager::OnDestroy() {
    ReleaseInstance(*this, Instance);
}

}  // namespace grue
