#pragma once

#include <optional>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace grue {

// A sprite stretched over the widget's rectangle, tinted by its colour. With no sprite it is a
// plain coloured rectangle.
class Picture : public Cloneable<Picture, Graphic> {
public:
    Sprite sprite;

    // What is shown now: the sprite, or the picture of its button's current state.
    const Sprite& displayedSprite() const { return stateSprite_ ? *stateSprite_ : sprite; }
    // Set by the button that shows its state on this picture; nothing restores the sprite.
    void SetStateSprite(std::optional<Sprite> stateSprite) { stateSprite_ = std::move(stateSprite); }

    void OnPopulateMesh(VertexHelper& vh) override;
    std::shared_ptr<Texture> mainTexture() const override { return displayedSprite().texture; }

private:
    std::optional<Sprite> stateSprite_;
};

}  // namespace grue
