#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace grue {

class TransparencyGroup;

// Plays the current screen's rewarded advertisement: on the death menu the Idea Ridadazuv one,
// whose reward is the payout of the BonusButton beside it; in the gacha the Grue Ridadazuv one,
// whose reward is the gacha's own. Once closed, the button's layer fades out. One advertisement
// per button and visit.
class AdButton : public Cloneable<AdButton> {
public:
    Ref<TransparencyGroup> canvasGroup;
    float fadeOutSec = 2.0f;
    bool clicked = false;

    // The gacha scene's side, wired where that scene is built: the duplicate draw's extra Grue
    // Ridadazuv, and the fade of its advertisement canvas (true: back to the play scene after it).
    std::function<void()> duplicatedGrueRidadazuv;
    std::function<void(bool returnToPlayScene)> fadeOutGachaAdCanvas;

    void OnClick();
    void Update() override;
    void FadeOutAdCanvas();

private:
    Routine FadeOut();
};

}  // namespace grue
