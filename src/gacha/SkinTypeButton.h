#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "state/GameEnums.h"

namespace grue {

// A kind tab of the gallery: it shows its kind's row and carousel, choosing the kind's first
// owned Grue, and looks selected while the camera shows its kind.
class SkinTypeButton : public Cloneable<SkinTypeButton> {
public:
    // Settings.
    Sprite normalImage;
    Sprite selectedImage;
    GrueType type = GrueType::Normal;

    Ref<Button> button;

    void Start() override;
    void Update() override;
    void OnClick();

private:
    void ShowSprite(bool selected);
};

}  // namespace grue
