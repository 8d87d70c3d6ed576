#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"

namespace grue {

// One of a row of buttons that pick a saved option (a language, a quality): every frame the
// button of the saved choice shows its selected picture and the others their normal one, so the
// row follows the option whoever changed it.
class OptionChoiceButton : public Component {
public:
    Sprite normalImage;
    Sprite selectedImage;
    // The button whose picture shows the choice; the button on the same object when left empty.
    Ref<Button> button;

    // The click handler the scene binds to the button.
    virtual void OnClick() = 0;

    void Awake() override;
    void Update() override;

protected:
    // This button's choice is the saved one.
    virtual bool IsSelected() const = 0;
};

}  // namespace grue
