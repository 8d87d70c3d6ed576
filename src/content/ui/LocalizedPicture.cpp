/*
 * Compares the applied language with the selected one on each Update and fetches sprites only when
 * they differ, so a code changed later takes effect at the next language change or enabling.
 */
#include "content/ui/LocalizedPicture.h"

#include "options/LocalizationUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"

namespace grue {

void LocalizedPicture::Update() {
    if (shownLocale_ != Localization::SelectedLocale()) Apply();
}

void LocalizedPicture::Apply() {
    shownLocale_ = Localization::SelectedLocale();
    if (auto* picture = GetComponent<Picture>())
        picture->sprite = LocalizationUtil::GetLocalizationSprite(imageCode);
    auto* button = GetComponent<Button>();
    if (button && !pressedImageCode.empty())
        button->pressedSprite = LocalizationUtil::GetLocalizationSprite(pressedImageCode);
}

}  // namespace grue
