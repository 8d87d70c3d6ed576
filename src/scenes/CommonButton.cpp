/*
 * Handles presses that load a scene or just switch the play status, both ignored while the player
 * isn't playable. A localized button also listens for language changes and for the next scene
 * load, holding one id for each, where 0 means not listening.
 */
#include "scenes/CommonButton.h"

#include "effects/SoundManager.h"
#include "options/LocalizationUtil.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "scenes/SceneLoadUtil.h"
#include "state/PlayerStatus.h"

namespace grue {

// The two listener ids are left out and start at 0; if copied, destroying the copy would end the
// original's listening. A new field has to be added here by hand, or copies lose its value.
CommonButton::CommonButton(const CommonButton& other)
    : Cloneable(other),
      sceneName(other.sceneName),
      playStatus(other.playStatus),
      pushSE(other.pushSE),
      button(other.button),
      image(other.image),
      localize(other.localize),
      normalImageCode(other.normalImageCode),
      pressedImageCode(other.pressedImageCode) {}

// The button and picture must be found before the pictures are applied, since a missing one is
// skipped.
void CommonButton::Start() {
    button = gameObject()->GetComponent<Button>();
    image = gameObject()->GetComponent<Picture>();
    if (!localize) return;
    ApplyLocalizedPictures();
    localeSubscription_ =
        Localization::SubscribeLocaleChanged([this](const std::string&) { ApplyLocalizedPictures(); });
    // The button belongs to the scene being left: the next load ends its listening.
    sceneLoadedListener_ =
        Engine::Current().scenes().AddLoadedListener([this](const std::string&) { StopListening(); });
}

void CommonButton::ApplyLocalizedPictures() {
    if (image) image->sprite = LocalizationUtil::GetLocalizationSprite(normalImageCode);
    if (button) button->pressedSprite = LocalizationUtil::GetLocalizationSprite(pressedImageCode);
}

// This can run on a scene load and again on destruction; zeroing the ids makes the second call do
// nothing. The engine may already be gone by then, hence its check.
void CommonButton::StopListening() {
    if (localeSubscription_ != 0) Localization::UnsubscribeLocaleChanged(localeSubscription_);
    if (sceneLoadedListener_ != 0 && Engine::HasCurrent()) {
        Engine::Current().scenes().RemoveLoadedListener(sceneLoadedListener_);
    }
    localeSubscription_ = 0;
    sceneLoadedListener_ = 0;
}

void CommonButton::OnClick() {
    if (!PlayerStatus::playable) return;
    SceneLoadUtil::LoadScene(sceneName, SceneLoad::LoadType::Normal, playStatus);
    PlayPushSE();
}

void CommonButton::ChangePlayerStatus() {
    if (!PlayerStatus::playable) return;
    PlayerStatus::playStatus = playStatus;
    PlayPushSE();
}

void CommonButton::PlayPushSE() {
    if (pushSE && SoundManager::Instance) SoundManager::Instance->PlaySE(pushSE, 0.0f);
}

}  // namespace grue
