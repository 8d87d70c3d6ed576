#pragma once

#include <memory>

#include "platform/ui/Graphic.h"

namespace grue {

// A whole texture (or the part uvRect names) over the widget's rectangle: the movie, the glitch
// picture, a photo. With no texture it is a plain coloured rectangle.
class RawPicture : public Cloneable<RawPicture, Graphic> {
public:
    std::shared_ptr<Texture> texture;
    // In fractions of the texture, origin at its lower left.
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

    void OnPopulateMesh(VertexHelper& vh) override;
    std::shared_ptr<Texture> mainTexture() const override { return texture; }
};

}  // namespace grue
