#pragma once

#include "options/OptionChoiceButton.h"
#include "state/GameEnums.h"

namespace grue {

// Picks the display language: saved at once, and every localized text and picture follows.
class LanguageButton : public Cloneable<LanguageButton, OptionChoiceButton> {
public:
    Language language = Language::ENG;

    void OnClick() override;

protected:
    bool IsSelected() const override;
};

}  // namespace grue
