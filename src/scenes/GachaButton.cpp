#include "scenes/GachaButton.h"

#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"

namespace grue {

void GachaButton::OnClick() {
    SceneLoadUtil::LoadScene(kGachaScene, SceneLoad::LoadType::Normal, PlayStatus::Gacha);
    // Read only once the gacha scene exists; the load has just begun.
    PlayerStatus::specialGacha = specialGacha;
}

}  // namespace grue
