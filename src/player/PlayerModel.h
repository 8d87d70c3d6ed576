#pragma once

#include <string>

#include "platform/core/Component.h"
#include "state/GameEnums.h"

namespace grue {

// The component on every skin's model: what the skin is called, which kind it is and where it
// sorts. Sounds, pictures and the terrain theme join it with the systems that use them.
class PlayerModel : public Cloneable<PlayerModel> {
public:
    std::string name;          // localization key of the display name
    std::string message;       // localization key of the home-screen message
    std::string deathMessage;  // message code of the skin's own death message
    GrueType grueType = GrueType::Normal;
    int gachaMonth = 0;
    int unlockGrueCoins = 0;
    int sortPriority = 0;

    bool IsSeasonGrue() const { return grueType == GrueType::Season; }
    bool IsSpecialGrue() const { return grueType == GrueType::Special; }
};

}  // namespace grue
