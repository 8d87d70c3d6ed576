#pragma once

#include "platform/core/Component.h"

namespace grue {

// The master volume: drives the slider on the same object. The value applies at once and reaches
// storage with the next save.
class VolumeSlider : public Cloneable<VolumeSlider> {
public:
    // Shows the saved volume.
    void Start() override;
    // The change handler the scene binds to the slider.
    void OnValueChanged(float value);
};

}  // namespace grue
