/*
 * Maps a kind to its template list in PlayerSkinTemplates and to its owned count in PlayerStatus,
 * so the gallery classes can treat the kinds alike.
 */
#include "gacha/SkinKinds.h"

#include <stdexcept>

#include "state/PlayerStatus.h"

namespace grue {

// Returns a reference into the catalogue, not a copy, so PlayerSkinTemplates::Instance must exist
// and outlive the caller's use of it.
const PlayerSkinTemplates::TemplateList& TemplatesOf(GrueType type) {
    const PlayerSkinTemplates& catalogue = *PlayerSkinTemplates::Instance;
    switch (type) {
        case GrueType::Normal:
            return catalogue.playerNormalSkinTemplates;
        case GrueType::Season:
            return catalogue.playerSeasonSkinTemplates;
        case GrueType::Special:
            return catalogue.playerSpecialSkinTemplates;
    }
    throw std::runtime_error("WTF!?");
}

int OwnedCountOf(GrueType type) {
    switch (type) {
        case GrueType::Normal:
            return PlayerStatus::GetNormalSkinCount();
        case GrueType::Season:
            return PlayerStatus::GetSeasonSkinCount();
        case GrueType::Special:
            return PlayerStatus::GetSpecialSkinCount();
    }
    throw std::runtime_error("WTF!?");
}

}  // namespace grue
