/*
 * Resolves codes through the localization tables: a string is the looked-up text itself, while a
 * sprite's looked-up text serves as its SpriteLibrary key.
 */
#include "options/LocalizationUtil.h"

#include "platform/locale/Localization.h"
#include "platform/ui/SpriteLibrary.h"

namespace grue {

std::string LocalizationUtil::GetLocalizationString(const std::string& stringCode) {
    return Localization::Lookup(Localization::kStringTableName, stringCode);
}

Sprite LocalizationUtil::GetLocalizationSprite(const std::string& assetCode) {
    return SpriteLibrary::Find(Localization::Lookup(Localization::kAssetTableName, assetCode));
}

}  // namespace grue
