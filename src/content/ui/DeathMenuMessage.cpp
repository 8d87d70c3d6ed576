/*
 * Writes the newest entry of PlayerStatus::screenShotDatas into the Text beside it, so the run has
 * to be recorded before the menu is enabled.
 */
#include "content/ui/DeathMenuMessage.h"

#include "options/LocalizationUtil.h"
#include "platform/ui/Text.h"
#include "state/PlayerStatus.h"

namespace grue {

void DeathMenuMessage::OnEnable() {
    auto* text = GetComponent<Text>();
    // Without a recorded run the text stays as it was.
    if (!text || PlayerStatus::screenShotDatas.empty()) return;
    const ScreenShotData& death = PlayerStatus::screenShotDatas.back();
    text->SetText(std::to_string(death.distance) + "m\n" +
                  LocalizationUtil::GetLocalizationString(death.messageCode));
}

}  // namespace grue
