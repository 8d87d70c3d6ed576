#pragma once

#include <glm/glm.hpp>

#include "platform/ui/Graphic.h"

namespace grue {

// An interface graphic that fills the lower-left half of its rectangle: a right triangle with the
// right angle at the lower-left corner, in the graphic's colour.
class Triangle : public Cloneable<Triangle, Graphic> {
public:
    // Kept for the scene's own use; the shape does not read them.
    glm::vec2 positionA{0.0f};
    glm::vec2 positionB{0.0f};
    glm::vec2 positionC{0.0f};

    void OnPopulateMesh(VertexHelper& vh) override;
};

}  // namespace grue
