#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Texture.h"
#include "platform/ui/Rect.h"
#include "platform/ui/VertexHelper.h"

namespace grue {

// Something the interface draws in its widget's rectangle: a picture, a text, a shape. Each frame
// the interface asks it for its vertices (in the rectangle's space) and draws them with its
// texture, the colour of each vertex times the alpha of the transparency groups above.
class Graphic : public Component {
public:
    // Channels above 1 count as 1.
    glm::vec4 color{1.0f};
    // On: the graphic catches touches (and hides widgets behind it from them). Decorations keep
    // it off so that touches on them count as touches on the game.
    bool raycastTarget = false;

    // The rectangle the graphic fills, in its own space: its widget's rectangle, or its parent's
    // area for a graphic on a plain object.
    Rect GetPixelAdjustedRect() const;

    virtual void OnPopulateMesh(VertexHelper& vh) = 0;
    // Null: the vertices are drawn in their plain colours.
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

protected:
    // The rectangle as two triangles, uv from the lower-left to the upper-right of uvRect.
    static void AddQuad(VertexHelper& vh, const Rect& rect, glm::u8vec4 color, const Rect& uvRect);
};

}  // namespace grue
