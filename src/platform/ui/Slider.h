#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIRect.h"

namespace grue {

// A horizontal value picker: pressing or dragging along its rectangle sets the value by the
// finger's place between the left and the right edge.
class Slider : public Cloneable<Slider, Selectable> {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Stretched from the left edge of its parent to the value.
    Ref<UIRect> fillRect;
    // Placed at the value.
    Ref<UIRect> handleRect;
    UIEvent<float> onValueChanged;
    // The finger that set the value has let go; the listeners hear the value it settled on.
    UIEvent<float> onRelease;

    float value() const { return value_; }
    // Clamped into the range; the listeners hear a value that changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float normalizedValue() const;

    void Awake() override { UpdateVisuals(); }

    bool HandlesDrag() const override { return true; }
    // The value follows the finger from its first move.
    bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

private:
    void SetFromScreenPoint(glm::vec2 screenPoint);
    void UpdateVisuals();

    float value_ = 0.0f;
};

}  // namespace grue
