/*
 * Shows and hides the play scene's panels according to PlayerStatus::playStatus, which Update
 * reads anew each frame. Start puts the widgets in their first state and registers this object as
 * the coin display and as Instance. The home state also watches for the touch or key that begins a
 * run and then switches the status to Playing itself. The other panels follow the status alone, so
 * changing it is enough to open them.
 */
#include "player/PlaySceneUIManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UISystem.h"
#include "player/PlaySceneWidgets.h"

namespace grue {

PlaySceneUIManager* PlaySceneUIManager::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { PlaySceneUIManager::Instance = nullptr; });

bool HasPhotos() {
    return !PlayerStatus::screenShotDatas.empty();
}

// The longest run with any Grue.
int BestDistance() {
    // Starting from zero gives a best distance of 0 while no skin is owned.
    int best = 0;
    for (const SkinData& skin : PlayerStatus::playerSkins) best = std::max(best, skin.maxDistance);
    return best;
}

}  // namespace

using PlaySceneWidgets::ObjectOf;
using PlaySceneWidgets::SetShown;

void PlaySceneUIManager::Start() {
    SetShown(scoreText, false);
    if (!HasPhotos()) SetShown(photoButton, false);
    // An empty skin list is what marks a first launch. This object and the title must both be
    // kept, since a scene load would otherwise destroy them.
    if (PlayerStatus::playerSkins.empty()) {
        // A first launch: the title goes on over the gacha scene, which gives the first Grue.
        SetShown(uiPanel, false);
        Engine& engine = Engine::Current();
        engine.DontDestroyOnLoad(gameObject());
        if (SceneObject* title = TitleParent()) engine.DontDestroyOnLoad(title);
    }
    if (Text* text = version.get()) text->SetText(PlayerStatus::version);
    SetShown(optionCanvas, false);
    ShowStoredCoins();
    if (LocalizeTextEvent* best = bestDistanceText.get()) {
        best->_argument = BestDistance();
        best->ClearChangeHandler();
        best->RegisterChangeHandler();
    }
    PlayerStatus::playCoinDisplay = this;
    Instance = this;
}

void PlaySceneUIManager::OnDestroy() {
    // Each pointer is cleared only while it still points here, so destroying an old manager can't
    // wipe out a newer one that has already registered itself.
    if (PlayerStatus::playCoinDisplay == this) PlayerStatus::playCoinDisplay = nullptr;
    if (Instance == this) Instance = nullptr;
}

void PlaySceneUIManager::Update() {
    switch (PlayerStatus::playStatus) {
        case PlayStatus::Init:
            UpdateInit();
            break;
        case PlayStatus::Home:
            UpdateHome();
            break;
        case PlayStatus::Playing:
            UpdatePlaying();
            break;
        case PlayStatus::Dead:
            UpdateDead();
            break;
        case PlayStatus::Option:
            UpdateOption();
            break;
        case PlayStatus::License:
            SetShown(licensePanel, true);
            break;
        case PlayStatus::Language:
            SetShown(languagePanel, true);
            break;
        case PlayStatus::Credits:
            SetShown(creditsPanel, true);
            break;
        case PlayStatus::Debug:
            SetShown(debugCanvas, true);
            break;
        default:
            break;
    }
    // Runs after the switch in every state, so the canvas takes pointer input only while
    // PlayerStatus::playable is set.
    if (Canvas* canvas = uiCanvas.get()) canvas->pointerInputEnabled = PlayerStatus::playable;
}

void PlaySceneUIManager::UpdateHome() {
    SetShown(titleCanvas, false);
    for (const Ref<Button>* button : {&skinButton, &optionButton, &leaderboardButton, &achievementButton})
        SetShown(*button, true);
    // Start hides this button when there are no photos; checking again here brings it back once
    // the first one exists.
    if (HasPhotos()) SetShown(photoButton, true);
    SetShown(optionCanvas, false);
    SetShown(debugCanvas, false);
    // The coin counter stands on the home screen; during a run it shows only what is collected.
    if (TransparencyGroup* coins = coinCanvas.get()) coins->alpha = 1.0f;
    // This check must come after the buttons are shown above. On the starting frame they are shown
    // and then hidden again, and from the next frame the Playing branch runs, so nothing brings
    // them back.
    if (RunStartTouched()) {
        PlayerStatus::playStatus = PlayStatus::Playing;
        HideHomeButtons();
        if (TransparencyGroup* coins = coinCanvas.get()) coins->alpha = 0.0f;
    }
}

// The first finger's touch that has just begun, away from every button, while touches count. On
// a desktop an arrow key starts the run as well, as it makes the first hop.
bool PlaySceneUIManager::RunStartTouched() const {
    if (!PlayerStatus::playable) return false;
    const Input& input = Engine::Current().input();
    // Either axis in either direction starts the run, and keys skip the button test below, which
    // only concerns touches.
    if (input.GetAxisRaw("Vertical") != 0.0f || input.GetAxisRaw("Horizontal") != 0.0f) return true;
    const auto& touches = input.touches();
    if (touches.empty() || touches.front().phase != TouchPhase::Began) return false;
    // With no current UI system there is no button to hit, so the touch counts.
    return !(UISystem::HasCurrent() &&
             UISystem::Current().IsPointerOverInteractable(touches.front().position));
}

void PlaySceneUIManager::HideHomeButtons() {
    for (const Ref<Button>* button :
         {&skinButton, &photoButton, &optionButton, &leaderboardButton, &achievementButton})
        SetShown(*button, false);
}

void PlaySceneUIManager::UpdatePlaying() {
    // The rest of the home panel (the gacha button, the hint) goes with the run's start.
    if (SceneObject* panel = uiPanel.get()) {
        // The panel is made transparent and its object stays active, unlike the buttons, which go
        // through SetShown.
        if (auto* group = panel->GetComponent<TransparencyGroup>()) group->alpha = 0.0f;
    }
    Text* text = scoreText.get();
    if (!text) return;
    SetShown(scoreText, true);
    text->SetText(std::to_string(PlayerStatus::currentScore) + "m");
}

void PlaySceneUIManager::UpdateOption() {
    HideHomeButtons();
    // The alpha is set only on the frame that opens the canvas, so later frames in this state
    // leave its value alone.
    if (SceneObject* options = ObjectOf(optionCanvas); options && !options->activeSelf()) {
        options->SetActive(true);
        optionCanvas->alpha = 1.0f;
    }
    // The license, language and credits states only ever open their panels; coming back to the
    // options is what closes them here.
    for (const Ref<SceneObject>* panel : {&licensePanel, &languagePanel, &creditsPanel})
        SetShown(*panel, false);
}

}  // namespace grue
