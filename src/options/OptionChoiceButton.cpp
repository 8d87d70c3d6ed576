/*
 * Polls the saved choice every frame instead of listening for changes; without a button or picture
 * it does nothing.
 */
#include "options/OptionChoiceButton.h"

namespace grue {

void OptionChoiceButton::Awake() {
    if (!button) button = GetComponent<Button>();
}

void OptionChoiceButton::Update() {
    Button* b = button.get();
    if (Picture* picture = b ? b->image.get() : nullptr)
        picture->sprite = IsSelected() ? selectedImage : normalImage;
}

}  // namespace grue
