#pragma once

#include "platform/core/Component.h"

namespace grue {

// What the strip must know of a creature's template to place it, without knowing the creature:
// the creature's component derives from the kind it is.

// Walks at its template's own height rather than the spawn point's, each at its own pace.
class OwnHeightWalker : public Component {};

// Takes two rows of the strip and stands half a row forward on them.
class TwoRowObstacle : public Component {};

}  // namespace grue
