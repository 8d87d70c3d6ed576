#pragma once

#include "options/OptionChoiceButton.h"
#include "state/GameEnums.h"

namespace grue {

// Picks the render quality. The choice applies and is saved at once.
class QualityButton : public Cloneable<QualityButton, OptionChoiceButton> {
public:
    Quality quality = Quality::Medium;

    void OnClick() override;

protected:
    bool IsSelected() const override;
};

}  // namespace grue
