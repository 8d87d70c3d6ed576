#pragma once

#include "platform/core/Component.h"
#include "world/RowObjectKinds.h"

namespace grue {

// The Vuzuzu tank. For now it only marks the tank's template: a tank takes two rows of the strip
// and stands half a row forward on them.
class VozadeDuriRaz : public Cloneable<VozadeDuriRaz, TwoRowObstacle> {};

}  // namespace grue
