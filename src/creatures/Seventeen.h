#pragma once

#include "platform/core/Component.h"
#include "world/RowObjectKinds.h"

namespace grue {

// The Seventeen walker. For now it only marks the template: Seventeens walk at their template's
// own height and each gets its own pace.
class Seventeen : public Cloneable<Seventeen, OwnHeightWalker> {};

}  // namespace grue
