#include "creatures/RedavIvoManager.h"

#include "platform/core/Globals.h"

namespace grue {

RedavIvoManager* RedavIvoManager::Instance = nullptr;

namespace {
const GlobalReset resetInstance([] { RedavIvoManager::Instance = nullptr; });
}  // namespace

void RedavIvoManager::Start() {
    Instance = this;
}

void RedavIvoManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace grue
