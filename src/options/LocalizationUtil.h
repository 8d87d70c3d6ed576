#pragma once

#include <string>

#include "platform/ui/Sprite.h"

namespace grue {

// The game's way to read the localization tables in the selected locale.
class LocalizationUtil {
public:
    // The text of the code, with no arguments applied; a code the locale lacks shows the English
    // text, and one that English lacks too shows the code.
    static std::string GetLocalizationString(const std::string& stringCode);
    // The picture the asset table names for the code (same fallback), as the sprite library holds
    // it; an empty sprite when no picture of that name was made.
    static Sprite GetLocalizationSprite(const std::string& assetCode);
};

}  // namespace grue
