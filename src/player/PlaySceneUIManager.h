#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "options/LocalizeTextEvent.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {

class SceneObject;

// The play scene's interface, driven by the play status: the title sequence at start-up (or the
// way to the gacha on a first launch), the home screen until a touch starts the run, the distance
// while playing, and after a death the menu built from up to four buttons. It also shows the
// Grue's home-screen message and the coin panel, and turns a restart button into the bonus-stage
// restart with a cross-fade.
class PlaySceneUIManager : public Cloneable<PlaySceneUIManager>, public CoinDisplay {
public:
    static PlaySceneUIManager* Instance;

    Ref<Canvas> uiCanvas;
    Ref<SceneObject> uiPanel;
    Ref<TransparencyGroup> deathMenuCanvas;
    Ref<TransparencyGroup> coinCanvas;
    float deathMenuFadeTimer = 0.0f;
    float deathMenuFadeDuration = 1.0f;
    int gachaCost = 30;
    Ref<Button> skinButton;
    Ref<Button> photoButton;
    Ref<Button> optionButton;
    Ref<Button> leaderboardButton;
    Ref<Button> achievementButton;
    Ref<Text> scoreText;
    Ref<TransparencyGroup> titleCanvas;
    Ref<TransparencyGroup> companyLogo;
    Ref<TransparencyGroup> gameLogo;
    float companyLogoFadeOutTime = 0.0f;
    float companyLogoFadeOutSpeed = 1.0f;
    float gameLogoFadeInTime = 0.0f;
    float gameLogoFadeInSpeed = 1.0f;
    float gameLogoFadeOutTime = 0.0f;
    float gameLogoFadeOutSpeed = 1.0f;
    Ref<TransparencyGroup> optionCanvas;
    Ref<SceneObject> licensePanel;
    Ref<SceneObject> languagePanel;
    Ref<SceneObject> creditsPanel;
    Ref<Canvas> debugCanvas;
    float deathCanvasFadeInTime = 0.0f;
    float deathCanvasFadeInSpeed = 0.0f;  // kept with the authored values; the fade uses the timer
    Ref<Player> player;
    // The death menu's buttons are templates: the menu places copies of them.
    Ref<Button> restartButton;
    Ref<Button> spRestartButton;
    Ref<Button> gachaButton;
    Ref<Button> specialGachaButton;
    Ref<Button> bonusButton;
    Ref<Button> adButton;
    Ref<Button> adButtonOff;
    Ref<Button> loginBonusButton;
    float crossFadeSec = 1.0f;
    Ref<Text> coinText;
    Ref<Text> grueText;
    float minOffsetX = 0.0f;
    float maxOffsetX = 0.0f;
    float minOffsetY = 0.0f;
    float maxOffsetY = 0.0f;
    Ref<Text> version;
    // The home screen's best distance, its number handed to the localized words.
    Ref<LocalizeTextEvent> bestDistanceText;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowGrueMessage(const std::string& message, float textFadeInSec, float textShowingSec,
                         float textFadeOutSec);
    void UpdateCoinText(int increase);
    // The counter jumps to the stored coins.
    void ShowStoredCoins();
    void UpdateCoinPanel(float fadeInSec, float showSec, float fadeOutSec, int coinNum);
    void FadeInCoinPanel(float fadeInSec, float showSec, float fadeOutSec, int coinNum);
    void FadeOutCoinPanel(float fadeOutSec);
    void CrossFadeRestartButton(SceneObject* restartButton);

    // The coins gained during a run count up on the panel.
    void ShowCoinPanel(float fadeInSec, float displaySec, float fadeOutSec, int amount) override;
    void RefreshCoinText() override {}

    // The names of the buttons the death menu placed, in their order (empty before a death).
    const std::vector<std::string>& deathMenuButtons() const { return deathMenuButtons_; }

private:
    // The title sequence, one step per frame.
    void UpdateInit();
    void FinishTitle();
    void UpdateHome();
    void UpdatePlaying();
    void UpdateDead();
    void UpdateOption();
    void BuildDeathMenu();
    // The rolls that read the run's distance come first; the gacha is offered on the banked coins,
    // which the counter shows.
    std::vector<Button*> ChooseDeathMenuButtons(bool bonusStageWon, bool bonusWon);
    void PlaceDeathMenuButtons(const std::vector<Button*>& buttons);
    long ShownCoins() const;
    bool RunStartTouched() const;
    void HideHomeButtons();
    SceneObject* TitleParent() const;

    Routine GrueMessageRoutine(std::string message, float fadeIn, float showing, float fadeOut);
    Routine CoinPanelFadeIn(float fadeInSec, float showSec, float fadeOutSec, int coinNum);
    Routine CoinPanelFadeOut(float fadeOutSec);
    Routine CrossFade(Ref<SceneObject> oldButton, Ref<SceneObject> newButton);

    bool bgmFadeStarted_ = false;
    bool gachaLoadStarted_ = false;
    std::vector<std::string> deathMenuButtons_;
};

}  // namespace grue
