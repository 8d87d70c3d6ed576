/*
 * Runs the base click first, then passes the option to any PostEffectManager.
 */
#include "options/EffectsButton.h"

#include "effects/PostEffectManager.h"

namespace grue {

void EffectsButton::OnClick() {
    SwitchButton::OnClick();
    if (PostEffectManager::Instance) PostEffectManager::Instance->ChangePostEffect(Option());
}

}  // namespace grue
