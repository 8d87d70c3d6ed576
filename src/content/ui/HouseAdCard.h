#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/locale/Notice.h"

namespace grue {

class Button;
class HouseAdShowing;
class Picture;
class SceneObject;
class Text;

// The desktop's advertisement screen: a full-screen card of the game's own Grues over
// everything, with a countdown and a close button. A rewarded card pays when its countdown runs
// out and may be closed earlier for nothing; an interstitial can be closed once its countdown is
// over. Test units show a plain "TEST" card. One screen serves the whole process.
class HouseAdCard : public Cloneable<HouseAdCard> {
public:
    static HouseAdCard* Instance;

    Ref<SceneObject> panel;
    Ref<SceneObject> testBanner;
    Ref<Text> countdownText;
    Ref<Button> closeButton;
    Ref<Picture> portraits[3];

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Close();

    bool showing() const { return showing_ != nullptr; }

private:
    void Show(std::shared_ptr<HouseAdShowing> showing);
    void ShowCountdown();

    std::shared_ptr<HouseAdShowing> showing_;
    float left_ = 0.0f;
    int shownSeconds_ = -1;
    Notice<std::shared_ptr<HouseAdShowing>>::Id subscription_ = 0;
};

// The card's canvas, hidden until an advertisement is shown.
std::shared_ptr<SceneObject> BuildHouseAdCard();

}  // namespace grue
