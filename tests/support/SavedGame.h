#pragma once

#include "state/PlayerStatus.h"

namespace grue::testing {

// A returning player's save: the first Grue owned and the options a first start stores, so a
// scene loaded next opens at home rather than on the way to the gacha.
inline void SaveReturningPlayer() {
    PlayerStatus::InitializeData();
    PlayerStatus::playerSkins = {SkinData{PlayerSkin::gu0001, {}, 0}};
    PlayerStatus::Save();
}

}  // namespace grue::testing
