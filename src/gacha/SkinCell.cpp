/*
 * Puts one carousel item on its cell, naming the object by index and code, such as "3 " plus the
 * code; label and lock mark are optional.
 */
#include "gacha/SkinCell.h"

#include "options/LocalizationUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace grue {

void SkinCell::Show(const SkinCarouselItem& shown) {
    item = shown;
    gameObject()->SetName(std::to_string(shown.index) + " " + shown.name);
    if (label) label->SetText(LocalizationUtil::GetLocalizationString("skin_name_" + shown.name));
    if (lockMark) lockMark->SetActive(shown.locked);
}

}  // namespace grue
