#include "options/EffectsButton.h"

namespace grue {

void EffectsButton::OnClick() {
    SwitchButton::OnClick();
    // TODO(lead): PostEffectManager::Instance->ChangePostEffect(isOn) once effects/PostEffectManager exists.
}

}  // namespace grue
