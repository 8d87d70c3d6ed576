#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace grue {

// An on/off option of the option screen: its button shows one picture for on and one for off,
// and a click flips the option and saves it at once.
class SwitchButton : public Component {
public:
    bool isOn = false;
    Sprite onImage;
    Sprite offImage;
    // The button whose picture shows the state; the button on the same object when left empty.
    Ref<Button> button;

    void UpdateImage();
    // Flips the switch, shows it, hands the new value to the callback, then saves the status store.
    void UpdateStatus(const std::function<void(bool)>& callback);
    // The click handler the scene binds to the button: stores the new value in the option.
    virtual void OnClick();

    void Awake() override;
    void Start() override;

protected:
    // The saved flag this switch stands for.
    virtual bool& Option() = 0;
};

}  // namespace grue
