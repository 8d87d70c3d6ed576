/*
 * Finds a state by linear scan: the first of equal names wins, and null means none matched.
 */
#include "platform/anim/AnimatorController.h"

namespace grue {

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

}  // namespace grue
