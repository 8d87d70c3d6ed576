// The status store's questions about the skin catalogue: what is owned of each kind, where the
// current skin stands, and which special Grue unlocks next.
#include <algorithm>

#include "platform/core/SceneObject.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"
#include "state/SkinDescription.h"

namespace grue {
namespace {

int OwnedCount(const PlayerSkinTemplates::TemplateList& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& t) { return PlayerStatus::IsOwned(*t); }));
}

const PlayerSkinTemplates& Catalogue() { return *PlayerSkinTemplates::Instance; }

}  // namespace

// Ownership is matched by text: a template must be named exactly like its PlayerSkin code, or it
// counts as not owned.
bool PlayerStatus::IsOwned(const SceneObject& skinTemplate) {
    return std::any_of(playerSkins.begin(), playerSkins.end(),
                       [&](const SkinData& s) { return ToString(s.skin) == skinTemplate.name(); });
}

SceneObject* PlayerStatus::GetCurrentSkinObject() {
    for (const auto& t : Catalogue().playerSkinTemplates) {
        if (t->name() == ToString(currentSkin)) return t.get();
    }
    return nullptr;
}

// A position in playerSkins, not in the catalogue; -1 when the current skin is not owned.
int PlayerStatus::GetCurrentSkinIndex() {
    for (std::size_t i = 0; i < playerSkins.size(); ++i) {
        if (playerSkins[i].skin == currentSkin) return static_cast<int>(i);
    }
    return -1;
}

int PlayerStatus::GetNormalSkinCount() { return OwnedCount(Catalogue().playerNormalSkinTemplates); }
int PlayerStatus::GetSeasonSkinCount() { return OwnedCount(Catalogue().playerSeasonSkinTemplates); }
int PlayerStatus::GetSpecialSkinCount() { return OwnedCount(Catalogue().playerSpecialSkinTemplates); }

// Holds only while playerSkins lists normal skins first, then season, then special, the order that
// Save's sort by enum value has to produce. With 4 normal skins owned, index 5 is season position
// 1.
int PlayerStatus::GetCurrentSeasonSkinIndex() { return GetCurrentSkinIndex() - GetNormalSkinCount(); }

int PlayerStatus::GetCurrentSpecialSkinIndex() {
    return GetCurrentSkinIndex() - GetNormalSkinCount() - GetSeasonSkinCount();
}

int PlayerStatus::GetCurrentSkinIndexWithOffset() {
    // A set offset counts on from the end of the owned skins: 6 owned and offset 0 give 6, the
    // first place past them.
    if (skinOffset >= 0) return static_cast<int>(playerSkins.size()) + skinOffset;
    return GetCurrentSkinIndex();
}

int PlayerStatus::GetCurrentSpecialSkinIndexWithOffset() {
    // The 1 cancels an unset offset of -1: index 7 with 4 normal and 2 season skins gives 7 - 1 -
    // 4 - 2 + 1 = 1, the same as without an offset.
    return GetCurrentSkinIndex() + skinOffset - GetNormalSkinCount() - GetSeasonSkinCount() + 1;
}

int PlayerStatus::GetLockedSpecialGrueCount() {
    return static_cast<int>(Catalogue().playerSpecialSkinTemplates.size()) - GetSpecialSkinCount();
}

// The list is sorted by priority, so the first template not owned is the next to unlock; null when
// all are owned.
SceneObject* PlayerStatus::GetNextUnlockSpeciralGrue() {
    for (const auto& t : Catalogue().playerSpecialSkinTemplates) {
        if (!IsOwned(*t)) return t.get();
    }
    return nullptr;
}

int PlayerStatus::GetNextUnlockSpeciralGrueRidadazuvCount() {
    SceneObject* next = GetNextUnlockSpeciralGrue();
    // -1 means that no special skin is left to unlock, so callers must test for it before using
    // the result as a price.
    return next ? next->GetComponent<SkinDescription>()->unlockGrueCoins : -1;
}

}  // namespace grue
