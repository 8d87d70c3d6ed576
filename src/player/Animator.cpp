/*
 * Looks names up without inserting them, so one that was never set reads as false or zero.
 */
#include "player/Animator.h"

namespace grue {

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

int Animator::TriggerCount(const std::string& name) const {
    auto it = triggerCounts_.find(name);
    return it == triggerCounts_.end() ? 0 : it->second;
}

}  // namespace grue
