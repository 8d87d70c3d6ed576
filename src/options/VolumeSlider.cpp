/*
 * Carries the volume between slider, saved options and audio listener; a drag changes only memory
 * and sound, and the release stores its final value before saving.
 */
#include "options/VolumeSlider.h"

#include "platform/audio/AudioListener.h"
#include "platform/ui/Slider.h"
#include "state/PlayerStatus.h"

namespace grue {

void VolumeSlider::Start() {
    if (auto* slider = GetComponent<Slider>()) slider->SetValue(PlayerStatus::optionData.volume);
}

void VolumeSlider::OnValueChanged(float value) {
    PlayerStatus::optionData.volume = value;
    AudioListener::SetVolume(value);
}

void VolumeSlider::OnRelease(float value) {
    OnValueChanged(value);
    PlayerStatus::Save();
}

}  // namespace grue
