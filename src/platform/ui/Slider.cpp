/*
 * Turns a finger's place into a value and moves the fill and handle to match. Press and drag share
 * one path, which ends in SetValue; release only reports the value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace grue {

void Slider::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping: dragging on past the end of the range notifies nobody again.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // std::clamp needs its bounds in order, so a range running from 10 down to 0 works too.
    value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return maxValue == minValue ? 0.0f : std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    SetFromScreenPoint(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromScreenPoint(e.position);
}

void Slider::OnPointerUp(const PointerEvent&) {
    onRelease.Invoke(value_);
}

void Slider::SetFromScreenPoint(glm::vec2 screenPoint) {
    auto* rect = GetComponent<UIRect>();
    if (!rect || rect->rect().width <= 0.0f) return;
    // Widgets live in screen pixels, so the inverse of the object's transform takes the finger
    // into the slider's own space.
    glm::vec4 local = glm::inverse(gameObject()->localToWorldMatrix()) * glm::vec4(screenPoint, 0.0f, 1.0f);
    // With the rectangle from -100 and 200 wide, local x 50 gives 0.75, which in a 0 to 10 range
    // is 7.5.
    float t = std::clamp((local.x - rect->rect().x) / rect->rect().width, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (UIRect* fill = fillRect.get()) fill->anchorMax.x = t;
    if (UIRect* handle = handleRect.get()) {
        handle->anchorMin.x = t;
        handle->anchorMax.x = t;
    }
}

}  // namespace grue
