#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "state/PlayerStatus.h"

namespace grue {

class SceneObject;

// The gacha screen: the two currency counters, the "NEW" blink, the duplicate's slide-in, the
// Grue Ridadazuv counter, the advertisement offer, a refused draw's reason and the odds panel.
class GachaSceneUIManager : public Cloneable<GachaSceneUIManager>, public CoinDisplay {
public:
    Ref<Text> coinText;
    Ref<Text> grueCoinText;
    Ref<SceneObject> newImage;
    Ref<TransparencyGroup> duplicatedImage;
    Ref<TransparencyGroup> ideaRidadazuv;
    Ref<TransparencyGroup> grueRidadazuv;
    Ref<TransparencyGroup> adCanvas;
    std::shared_ptr<SceneObject> adButton;
    std::shared_ptr<SceneObject> adButtonOff;
    float fadeInSec = 0.5f;
    float fadeOutSec = 0.5f;
    static GachaSceneUIManager* Instance;

    // Beyond the draw's own screen: why a draw was refused, and the odds of the draw.
    Ref<Text> refusalText;
    Ref<SceneObject> oddsPanel;
    Ref<Text> oddsText;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateCoinText();
    void UpdateGrueCoinText();
    void RefreshCoinText() override { UpdateCoinText(); }
    void ShowCoinPanel(float, float, float, int) override {}

    void PlayNewEffect();
    void PlayDuplicatedEffect();
    void FadeInGrueRidadazuv();
    void FadeInAdCanvas(bool adLoaded);
    void FadeOutAdCanvas(bool returnToPlayScene);

    // Shows the reason of a refused draw, in the player's language.
    void ShowRefusal(const std::string& textCode);
    // Opens the odds panel with today's odds, or closes it.
    void ToggleOdds();

private:
    Routine NewBlink();
    Routine DuplicatedSlide();
    Routine FadeIn(Ref<TransparencyGroup> group);
    Routine AdCanvasIn(bool adLoaded);
    Routine AdCanvasOut(bool returnToPlayScene);
};

}  // namespace grue
