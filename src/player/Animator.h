#pragma once

#include <map>
#include <string>

#include "platform/core/Component.h"

namespace grue {

// The skin model's animator as the hop logic drives it: named triggers ("hop", "land", ...) and
// booleans ("charge"). It keeps what was asked of it until the animation clips come to play it.
class Animator : public Cloneable<Animator> {
public:
    void SetTrigger(const std::string& name) { ++triggerCounts_[name]; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;
    // How often the trigger has been set since the model was created.
    int TriggerCount(const std::string& name) const;

private:
    std::map<std::string, int> triggerCounts_;
    std::map<std::string, bool> bools_;
};

}  // namespace grue
