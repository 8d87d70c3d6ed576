#pragma once

#include "platform/core/Component.h"

namespace grue {

// The master volume: drives the slider on the same object. The value applies at once while the
// finger moves and is saved when it lets go, since every scene reloads the save as it starts.
class VolumeSlider : public Cloneable<VolumeSlider> {
public:
    // Shows the saved volume.
    void Start() override;
    // The change handler the scene binds to the slider.
    void OnValueChanged(float value);
    // The release handler the scene binds to the slider.
    void OnRelease(float value);
};

}  // namespace grue
