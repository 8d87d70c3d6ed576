/*
 * Finds the button's picture on waking if none was set, and pushes the sprite for the current
 * state onto it.
 */
#include "platform/ui/Button.h"

namespace grue {

void Button::Awake() {
    if (!image) image = GetComponent<Picture>();
}

void Button::ApplyStateSprite() {
    Picture* picture = image.get();
    if (!picture) return;
    const Sprite* state = nullptr;
    // Tested first, so a disabled button never shows the pressed sprite.
    if (!IsInteractable()) {
        state = &disabledSprite;
    } else if (isPressed()) {
        state = &pressedSprite;
    }
    picture->SetStateSprite(state && !state->empty() ? std::optional<Sprite>(*state) : std::nullopt);
}

}  // namespace grue
