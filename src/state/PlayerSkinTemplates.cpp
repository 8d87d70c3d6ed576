/*
 * Loads the skin templates from three resource folders and keeps them as three sorted lists plus
 * one combined list. Awake does all of this, and only when ClaimSurvivingInstance succeeds, so a
 * rejected copy leaves its own lists empty.
 */
#include "state/PlayerSkinTemplates.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SurvivingInstance.h"
#include "platform/core/Globals.h"
#include "platform/core/Resources.h"
#include "state/SkinDescription.h"

namespace grue {
namespace {

const GlobalReset reset([] { PlayerSkinTemplates::Instance = nullptr; });

// Each template needs a SkinDescription, since the pointer is read without a test.
int SortPriority(const std::shared_ptr<SceneObject>& skin) { return skin->GetComponent<SkinDescription>()->sortPriority; }

void SortByPriority(PlayerSkinTemplates::TemplateList& list) {
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return SortPriority(a) < SortPriority(b); });
}

PlayerSkinTemplates::TemplateList LoadSorted(const char* folder) {
    auto list = Resources::LoadAll(folder);
    SortByPriority(list);
    return list;
}

}  // namespace

void PlayerSkinTemplates::Awake() {
    if (!ClaimSurvivingInstance(*this, Instance)) return;
    playerNormalSkinTemplates = LoadSorted(kNormalFolder);
    playerSeasonSkinTemplates = LoadSorted(kSeasonFolder);
    playerSpecialSkinTemplates = LoadSorted(kSpecialFolder);
    for (const auto* list : {&playerNormalSkinTemplates, &playerSeasonSkinTemplates, &playerSpecialSkinTemplates}) {
        playerSkinTemplates.insert(playerSkinTemplates.end(), list->begin(), list->end());
    }
    // The joined list runs normal, season, special until this sort mixes the kinds by priority.
    // std::sort promises no order between equal priorities.
    SortByPriority(playerSkinTemplates);
}

void PlayerSkinTemplates::OnDestroy() { ReleaseInstance(*this, Instance); }

}  // namespace grue
