#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace grue {

// Marks an object (and everything below it) for the navigation build: keep it out, or give its
// surfaces another area type. A modifier with no agent types listed affects every agent type.
class NavMeshModifier : public Cloneable<NavMeshModifier, Component> {
public:
    bool overrideArea = false;
    int area = 0;
    bool ignoreFromBuild = false;
    std::vector<int> affectedAgents;  // empty: all

    bool AffectsAgentType(int agentTypeID) const;
};

}  // namespace grue
