#pragma once

#include "content/Settings.h"
#include "state/PlayerStatus.h"

namespace grue {

// The login check asks a port where nothing listens and holds the frames meanwhile: refused at
// once, no real network, and a seed plays the same every time.
inline void StayOffline() {
    Settings().timeServerUrl = "http://127.0.0.1:9";
    Settings().loginCheckHoldsFrames = true;
}

// A returning player, who owns the first Grue: the play scene opens at home after the title.
inline void SaveReturningPlayer() {
    PlayerStatus::InitializeData();
    PlayerStatus::playerSkins = {SkinData{PlayerSkin::gu0001, {}, 0}};
    PlayerStatus::Save();
}

}  // namespace grue
