/*
 * Keeps the gacha screen's counters current and runs its short animations. The effects are
 * coroutines, each started by a small public method and spread over many frames. They hold a Ref
 * and test it again after a wait, because the object may be gone by then. The refusal text and the
 * odds panel have no coroutine and change at once.
 */
#include "gacha/GachaSceneUIManager.h"

#include <algorithm>

#include "gacha/Gacha.h"
#include "gacha/GachaOdds.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/TransparencyGroup.h"
#include "scenes/SceneLoadUtil.h"
#include "scenes/SceneNames.h"

namespace grue {

GachaSceneUIManager* GachaSceneUIManager::Instance = nullptr;

namespace {

const GlobalReset resetInstance([] { GachaSceneUIManager::Instance = nullptr; });

// The "NEW" picture's blink: shown and hidden in turn, then shown for good.
constexpr float kBlinkOnSec = 0.3f;
constexpr float kBlinkOffSec = 0.2f;
constexpr int kBlinks = 2;
// The duplicate picture rises to this height while it fades in, waits, and fades out.
constexpr float kDuplicatedHeight = 150.0f;
constexpr float kDuplicatedRiseSec = 0.5f;
constexpr float kDuplicatedHoldSec = 1.0f;
// Fades of the pictures run at twice the frame time: half a second from clear to opaque.
constexpr float kFadeRate = 2.0f;

float DeltaTime() {
    return Engine::Current().clock().deltaTime();
}

}  // namespace

void GachaSceneUIManager::Awake() {
    Instance = this;
}

void GachaSceneUIManager::Start() {
    Instance = this;
    // From here PlayerStatus can refresh the coin counter through RefreshCoinText. The pointer
    // must not outlive this object, so OnDestroy takes it back.
    PlayerStatus::gachaCoinDisplay = this;
    bool free = PlayerStatus::playerSkins.empty() || PlayerStatus::specialGacha;
    if (free && ideaRidadazuv) ideaRidadazuv->alpha = 0.0f;
    UpdateCoinText();
    UpdateGrueCoinText();
}

void GachaSceneUIManager::OnDestroy() {
    // Each pointer is cleared only if it is still this object's, so a newer manager that has
    // already registered keeps its place.
    if (Instance == this) Instance = nullptr;
    if (PlayerStatus::gachaCoinDisplay == this) PlayerStatus::gachaCoinDisplay = nullptr;
}

void GachaSceneUIManager::UpdateCoinText() {
    if (Text* text = coinText.get()) text->SetText(std::to_string(PlayerStatus::coins));
}

void GachaSceneUIManager::UpdateGrueCoinText() {
    if (Text* text = grueCoinText.get()) text->SetText(std::to_string(PlayerStatus::grueCoins));
}

void GachaSceneUIManager::PlayNewEffect() {
    StartCoroutine(NewBlink());
}

// Two rounds of 0.3 s shown and 0.2 s hidden take about 1 s, then the picture stays on.
Routine GachaSceneUIManager::NewBlink() {
    Ref<SceneObject> image = newImage;
    for (int i = 0; i < kBlinks; ++i) {
        if (image) image->SetActive(true);
        co_await Wait::Seconds(kBlinkOnSec);
        if (image) image->SetActive(false);
        co_await Wait::Seconds(kBlinkOffSec);
    }
    if (image) image->SetActive(true);
}

void GachaSceneUIManager::PlayDuplicatedEffect() {
    if (!duplicatedImage) return;
    // The rise runs beside the fade-in and both last 0.5 s, so the picture turns opaque about when
    // it reaches its height.
    Tween::LocalMoveY(duplicatedImage->gameObject(), kDuplicatedHeight, kDuplicatedRiseSec);
    StartCoroutine(DuplicatedSlide());
}

Routine GachaSceneUIManager::DuplicatedSlide() {
    Ref<TransparencyGroup> image = duplicatedImage;
    // Clear on its first frame, whatever alpha it was authored with.
    image->alpha = 0.0f;
    float t = 0.0f;
    // The alpha is set before t grows, so the first frame shows 0; with 0.1 s frames it goes 0,
    // 0.2, 0.4 and on up to 1.
    while (image && image->alpha < 1.0f) {
        image->alpha = std::clamp(kFadeRate * t, 0.0f, 1.0f);
        t += DeltaTime();
        co_await Wait::Frame();
    }
    co_await Wait::Seconds(kDuplicatedHoldSec);
    // Counting from 0 again makes the fade-out begin at opaque.
    t = 0.0f;
    while (image && image->alpha > 0.0f) {
        image->alpha = 1.0f - std::clamp(kFadeRate * t, 0.0f, 1.0f);
        t += DeltaTime();
        co_await Wait::Frame();
    }
}

void GachaSceneUIManager::FadeInGrueRidadazuv() {
    if (grueRidadazuv) StartCoroutine(FadeIn(grueRidadazuv));
}

// Any alpha below 1 is overwritten with 0 on the first step. A group already at 1 never enters the
// loop, so it has to start below 1 for the fade to show.
Routine GachaSceneUIManager::FadeIn(Ref<TransparencyGroup> group) {
    float t = 0.0f;
    while (group && group->alpha < 1.0f) {
        group->alpha = std::clamp(kFadeRate * t, 0.0f, 1.0f);
        t += DeltaTime();
        co_await Wait::Frame();
    }
}

void GachaSceneUIManager::FadeInAdCanvas(bool adLoaded) {
    StartCoroutine(AdCanvasIn(adLoaded));
}

Routine GachaSceneUIManager::AdCanvasIn(bool adLoaded) {
    Ref<TransparencyGroup> canvas = adCanvas;
    if (!canvas) co_return;
    const std::shared_ptr<SceneObject>& button = adLoaded ? adButton : adButtonOff;
    // The button goes under the canvas before the canvas is switched on, so the two appear
    // together.
    if (button) Engine::Current().Instantiate(*button, canvas->gameObject());
    canvas->gameObject()->SetActive(true);
    float t = 0.0f;
    while (canvas && t < fadeInSec) {
        canvas->alpha = std::clamp(t / fadeInSec, 0.0f, 1.0f);
        t += DeltaTime();
        co_await Wait::Frame();
    }
    // The loop can end short of opaque: over 0.5 s with 0.2 s frames it gives 0, 0.4, 0.8, and
    // this sets the final 1. A fadeInSec of 0 skips the loop, and its division, and comes straight
    // here.
    if (canvas) canvas->alpha = 1.0f;
}

void GachaSceneUIManager::FadeOutAdCanvas(bool returnToPlayScene) {
    StartCoroutine(AdCanvasOut(returnToPlayScene));
}

Routine GachaSceneUIManager::AdCanvasOut(bool returnToPlayScene) {
    Ref<TransparencyGroup> canvas = adCanvas;
    float t = 0.0f;
    while (canvas && t < fadeOutSec) {
        canvas->alpha = 1.0f - std::clamp(t / fadeOutSec, 0.0f, 1.0f);
        t += DeltaTime();
        co_await Wait::Frame();
    }
    if (canvas) {
        canvas->alpha = 0.0f;
        canvas->gameObject()->SetActive(false);
    }
    // Kept outside the canvas test, so the player still goes home when there is no canvas to fade.
    if (returnToPlayScene)
        SceneLoadUtil::LoadScene(kPlayScene, SceneLoad::LoadType::Normal, PlayStatus::Home);
}

void GachaSceneUIManager::ShowRefusal(const std::string& textCode) {
    Text* text = refusalText.get();
    if (!text) return;
    text->SetText(LocalizationUtil::GetLocalizationString(textCode));
    // The words sit on their panel; both come up together.
    text->gameObject()->SetActive(true);
    if (SceneObject* panel = text->gameObject()->parent()) panel->SetActive(true);
}

void GachaSceneUIManager::ToggleOdds() {
    SceneObject* panel = oddsPanel.get();
    if (!panel) return;
    bool open = !panel->activeSelf();
    // Worked out at each opening, so the text follows the player's present state. Without a Gacha
    // instance the panel opens with the text it already had.
    if (open && oddsText && Gacha::Instance) oddsText->SetText(DescribeOdds(TodaysOdds(*Gacha::Instance)));
    panel->SetActive(open);
}

}  // namespace grue
