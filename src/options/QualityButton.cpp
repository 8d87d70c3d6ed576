#include "options/QualityButton.h"

#include "options/OptionUtil.h"
#include "state/PlayerStatus.h"

namespace grue {

void QualityButton::OnClick() {
    PlayerStatus::optionData.quality = static_cast<int>(quality);
    OptionUtil::UpdateScreenResolution(static_cast<int>(quality));
    // Every scene reloads the save as it starts, so an unsaved choice would not outlive the screen.
    PlayerStatus::Save();
}

bool QualityButton::IsSelected() const {
    return PlayerStatus::optionData.quality == static_cast<int>(quality);
}

}  // namespace grue
