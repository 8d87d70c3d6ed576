#include "content/ui/GrueMessageText.h"

#include "options/LocalizationUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Text.h"
#include "player/PlayerModel.h"
#include "state/PlayerSkinTemplates.h"
#include "state/PlayerStatus.h"

namespace grue {

void GrueMessageText::Refresh() {
    if (shownSkin_ == PlayerStatus::currentSkin && shownLocale_ == Localization::SelectedLocale()) return;
    auto* text = GetComponent<Text>();
    if (!text) return;
    shownSkin_ = PlayerStatus::currentSkin;
    shownLocale_ = Localization::SelectedLocale();
    // Without the skin catalogue (a scene that has none) there is no model to speak for.
    SceneObject* skin = PlayerSkinTemplates::Instance ? PlayerStatus::GetCurrentSkinObject() : nullptr;
    auto* model = skin ? skin->GetComponent<PlayerModel>() : nullptr;
    text->SetText(model ? LocalizationUtil::GetLocalizationString(model->message) : std::string());
}

}  // namespace grue
