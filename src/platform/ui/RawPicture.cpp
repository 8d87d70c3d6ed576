/*
 * Draws the picture as one tinted quad, rebuilt on every populate.
 */
#include "platform/ui/RawPicture.h"

#include "platform/ui/Color32.h"

namespace grue {

void RawPicture::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    AddQuad(vh, GetPixelAdjustedRect(), ToColor32(color), uvRect);
}

}  // namespace grue
