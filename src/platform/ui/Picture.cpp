/*
 * Draws the picture as a single quad with the displayed sprite's uv rectangle.
 */
#include "platform/ui/Picture.h"

#include "platform/ui/Color32.h"

namespace grue {

void Picture::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    AddQuad(vh, GetPixelAdjustedRect(), ToColor32(color), displayedSprite().uvRect);
}

}  // namespace grue
