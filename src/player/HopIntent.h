#pragma once

namespace grue {

// One hop asked for by a touch or a key, handed to the character once: along the rows (forward
// +1, back -1) or across them (+1 is a swipe to the right, toward -z), and how charged it is.
struct HopIntent {
    bool isVertical = true;
    float move = 0.0f;
    int chargeLevel = 0;
};

}  // namespace grue
