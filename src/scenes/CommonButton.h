#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/Picture.h"
#include "state/GameEnums.h"

namespace grue {

class AudioClip;

// A screen button that loads a scene or changes the play status, with a press sound and,
// if asked, pictures in the selected language. Its presses are wired to `OnClick` or
// `ChangePlayerStatus` by the screen that carries it.
class CommonButton : public Cloneable<CommonButton> {
public:
    CommonButton() = default;
    // A copy has its own subscriptions, made when it starts.
    CommonButton(const CommonButton& other);

    std::string sceneName;
    PlayStatus playStatus = PlayStatus::Home;
    std::shared_ptr<AudioClip> pushSE;
    Ref<Button> button;
    Ref<Picture> image;
    bool localize = false;
    std::string normalImageCode;
    std::string pressedImageCode;

    void Start() override;
    void OnDestroy() override { StopListening(); }

    void OnClick();
    void ChangePlayerStatus();

private:
    void ApplyLocalizedPictures();
    void StopListening();
    void PlayPushSE();

    Localization::LocaleNotice::Id localeSubscription_ = 0;
    int sceneLoadedListener_ = 0;
};

}  // namespace grue
