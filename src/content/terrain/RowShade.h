#pragma once

#include "platform/core/Component.h"

namespace grue {

// Darkens the floor of every other row, so the strip reads as a board of rows. Rows come from a
// few shared templates, so a row only learns its parity where it is laid.
class RowShade : public Cloneable<RowShade> {
public:
    float oddRowShade = 0.92f;

    void Start() override;
};

}  // namespace grue
