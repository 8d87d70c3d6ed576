#include "options/QualityButton.h"

#include "options/OptionUtil.h"
#include "state/PlayerStatus.h"

namespace grue {

void QualityButton::OnClick() {
    PlayerStatus::optionData.quality = static_cast<int>(quality);
    OptionUtil::UpdateScreenResolution(static_cast<int>(quality));
}

bool QualityButton::IsSelected() const {
    return PlayerStatus::optionData.quality == static_cast<int>(quality);
}

}  // namespace grue
