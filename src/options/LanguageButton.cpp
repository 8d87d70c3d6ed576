/*
 * Stores the language as its ToString text, the form IsSelected compares, and saves before asking
 * OptionUtil to update the locale.
 */
#include "options/LanguageButton.h"

#include "options/OptionUtil.h"
#include "state/PlayerStatus.h"

namespace grue {

void LanguageButton::OnClick() {
    PlayerStatus::optionData.language = std::string(ToString(language));
    PlayerStatus::Save();
    OptionUtil::UpdateSelectLocale(-1);
}

bool LanguageButton::IsSelected() const {
    return PlayerStatus::optionData.language == ToString(language);
}

}  // namespace grue
