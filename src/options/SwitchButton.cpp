/*
 * Copies the saved flag into isOn at start and from then on pushes each click the other way, from
 * isOn to the flag.
 */
#include "options/SwitchButton.h"

#include "state/PlayerStatus.h"

namespace grue {

void SwitchButton::Awake() {
    if (!button) button = GetComponent<Button>();
}

void SwitchButton::Start() {
    isOn = Option();
    UpdateImage();
}

void SwitchButton::UpdateImage() {
    Button* b = button.get();
    if (Picture* picture = b ? b->image.get() : nullptr) picture->sprite = isOn ? onImage : offImage;
}

void SwitchButton::UpdateStatus(const std::function<void(bool)>& callback) {
    isOn = !isOn;
    UpdateImage();
    // The callback has to store the value before Save runs, or the old flag would be saved.
    callback(isOn);
    PlayerStatus::Save();
}

void SwitchButton::OnClick() {
    UpdateStatus([this](bool value) { Option() = value; });
}

}  // namespace grue
