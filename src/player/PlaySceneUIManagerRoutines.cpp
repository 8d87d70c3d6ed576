// The play screen's timed pieces: the Grue's home-screen message, the coin panel that counts up
// what a run collects, and the cross-fade that swaps a restart button for the bonus-stage one.
#include <algorithm>
#include <cstdlib>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UIRect.h"
#include "player/PlaySceneUIManager.h"

namespace grue {
namespace {

float Fraction(float t, float duration) {
    return duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
}

float FrameTime() {
    return Engine::Current().clock().deltaTime();
}

bool AtHome() {
    return PlayerStatus::playStatus == PlayStatus::Home;
}

TransparencyGroup* GroupOf(const Ref<Text>& text) {
    Text* t = text.get();
    if (!t) return nullptr;
    // The message's group is on its bubble, the text's parent, or on the text itself.
    SceneObject* object = t->gameObject();
    if (auto* own = object->GetComponent<TransparencyGroup>()) return own;
    return object->parent() ? object->parent()->GetComponent<TransparencyGroup>() : nullptr;
}

}  // namespace

void PlaySceneUIManager::ShowGrueMessage(const std::string& message, float textFadeInSec,
                                         float textShowingSec, float textFadeOutSec) {
    StartCoroutine(GrueMessageRoutine(message, textFadeInSec, textShowingSec, textFadeOutSec));
}

Routine PlaySceneUIManager::GrueMessageRoutine(std::string message, float fadeIn, float showing,
                                               float fadeOut) {
    Text* text = grueText.get();
    if (!text) co_return;
    Random& random = Engine::Current().random();
    if (auto* rect = text->GetComponent<UIRect>()) {
        float dx = random.Range(minOffsetX, maxOffsetX);
        float dy = random.Range(minOffsetY, maxOffsetY);
        rect->anchoredPosition += glm::vec2(dx, dy);
    }
    text->SetText(std::move(message));
    float t = 0.0f;
    float top = 1.0f;
    bool cut = false;
    // A group destroyed meanwhile (the scene is left) ends the message.
    while (t < fadeIn) {
        TransparencyGroup* group = GroupOf(grueText);
        if (!group) co_return;
        if (!AtHome()) {
            // Cut during the fade-in: back out from where it stood, as fast as it came.
            top = group->alpha;
            fadeOut = t;
            cut = true;
            break;
        }
        group->alpha = Fraction(t, fadeIn);
        t += FrameTime();
        co_await Wait::Frame();
    }
    if (!cut) {
        t = 0.0f;
        while (t < showing && AtHome()) {
            if (!GroupOf(grueText)) co_return;
            t += FrameTime();
            co_await Wait::Frame();
        }
    }
    t = 0.0f;
    while (t < fadeOut) {
        TransparencyGroup* group = GroupOf(grueText);
        if (!group) co_return;
        group->alpha = top * (1.0f - Fraction(t, fadeOut));
        t += FrameTime();
        co_await Wait::Frame();
    }
    if (TransparencyGroup* group = GroupOf(grueText)) group->alpha = 0.0f;
}

long PlaySceneUIManager::ShownCoins() const {
    Text* text = coinText.get();
    // The counter shows a number; anything else it held counts as nothing.
    return text ? std::strtol(text->text().c_str(), nullptr, 10) : 0;
}

void PlaySceneUIManager::UpdateCoinText(int increase) {
    if (Text* text = coinText.get()) text->SetText(std::to_string(ShownCoins() + increase));
}

void PlaySceneUIManager::ShowStoredCoins() {
    if (Text* text = coinText.get()) text->SetText(std::to_string(PlayerStatus::coins));
}

void PlaySceneUIManager::ShowCoinPanel(float fadeInSec, float displaySec, float fadeOutSec, int amount) {
    UpdateCoinPanel(fadeInSec, displaySec, fadeOutSec, amount);
}

void PlaySceneUIManager::UpdateCoinPanel(float fadeInSec, float showSec, float fadeOutSec, int coinNum) {
    FadeInCoinPanel(fadeInSec, showSec, fadeOutSec, coinNum);
}

void PlaySceneUIManager::FadeInCoinPanel(float fadeInSec, float showSec, float fadeOutSec, int coinNum) {
    StartCoroutine(CoinPanelFadeIn(fadeInSec, showSec, fadeOutSec, coinNum));
}

void PlaySceneUIManager::FadeOutCoinPanel(float fadeOutSec) {
    StartCoroutine(CoinPanelFadeOut(fadeOutSec));
}

Routine PlaySceneUIManager::CoinPanelFadeIn(float fadeInSec, float showSec, float fadeOutSec, int coinNum) {
    float t = 0.0f;
    while (coinCanvas && coinCanvas->alpha < 1.0f) {
        coinCanvas->alpha = Fraction(t, fadeInSec);
        t += FrameTime();
        co_await Wait::Frame();
    }
    if (!coinCanvas) co_return;
    coinCanvas->alpha = 1.0f;
    // One step per coin, but never past what is stored: the death menu may have shown the banked
    // total meanwhile, and the counter ends on the stored coins whatever happened on the way.
    for (int i = 0; i < coinNum; ++i) {
        co_await Wait::Seconds(0.1f);
        if (ShownCoins() < PlayerStatus::coins) UpdateCoinText(1);
    }
    ShowStoredCoins();
    co_await Wait::Seconds(showSec);
    FadeOutCoinPanel(fadeOutSec);
}

Routine PlaySceneUIManager::CoinPanelFadeOut(float fadeOutSec) {
    float t = 0.0f;
    while (coinCanvas) {
        if (coinCanvas->alpha <= 0.0f) {
            coinCanvas->alpha = 0.0f;
            co_return;
        }
        // After a death the menu keeps the panel up.
        if (PlayerStatus::playStatus == PlayStatus::Dead) co_return;
        coinCanvas->alpha = 1.0f - Fraction(t, fadeOutSec);
        t += FrameTime();
        co_await Wait::Frame();
    }
}

void PlaySceneUIManager::CrossFadeRestartButton(SceneObject* restart) {
    Button* bonusRestart = spRestartButton.get();
    if (!restart || !bonusRestart) return;
    SceneObject* copy = Engine::Current().Instantiate(*bonusRestart->gameObject(), restart->parent());
    if (auto* rect = copy->GetComponent<UIRect>()) {
        if (auto* old = restart->GetComponent<UIRect>()) rect->anchoredPosition = old->anchoredPosition;
    }
    auto* group = copy->GetComponent<TransparencyGroup>();
    if (!group) group = copy->AddComponent<TransparencyGroup>();
    group->alpha = 0.0f;
    copy->SetActive(true);
    StartCoroutine(CrossFade(Ref<SceneObject>(restart), Ref<SceneObject>(copy)));
}

Routine PlaySceneUIManager::CrossFade(Ref<SceneObject> oldButton, Ref<SceneObject> newButton) {
    auto groupOf = [](const Ref<SceneObject>& object) -> TransparencyGroup* {
        SceneObject* o = object.get();
        if (!o) return nullptr;
        auto* group = o->GetComponent<TransparencyGroup>();
        return group ? group : o->AddComponent<TransparencyGroup>();
    };
    for (float t = 0.0f; t < crossFadeSec; t += FrameTime()) {
        if (TransparencyGroup* old = groupOf(oldButton)) old->alpha = 1.0f - Fraction(t, crossFadeSec);
        if (TransparencyGroup* fresh = groupOf(newButton)) fresh->alpha = Fraction(t, crossFadeSec);
        co_await Wait::Frame();
    }
    // Invisible, the old button stays in place; a transparent group takes no touches.
    if (TransparencyGroup* old = groupOf(oldButton)) old->alpha = 0.0f;
    if (TransparencyGroup* fresh = groupOf(newButton)) fresh->alpha = 1.0f;
}

}  // namespace grue
