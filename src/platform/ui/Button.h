#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIEvent.h"

namespace grue {

// A widget that clicks: a finger goes down on it and comes up over it. Its picture shows the
// state: its own sprite normally, the pressed sprite while a finger holds it, the disabled
// sprite while it is not interactable (an empty state sprite keeps the normal one).
class Button : public Cloneable<Button, Selectable> {
public:
    // The picture that shows the state; its own picture when left empty.
    Ref<Picture> image;
    Sprite pressedSprite;
    Sprite disabledSprite;

    UIEvent<> onClick;
    // A finger went down on it / that finger left the screen (long presses).
    UIEvent<> onPressStart;
    UIEvent<> onPressEnd;

    void Awake() override;
    // Puts the picture of the current state on the image (before each drawing).
    void ApplyStateSprite();

    void OnPointerDown(const PointerEvent&) override { onPressStart.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPressEnd.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }
};

}  // namespace grue
