/*
 * Tells whether a modifier applies to an agent type by searching its list of ids.
 */
#include "platform/nav/NavMeshModifier.h"

#include <algorithm>

namespace grue {

bool NavMeshModifier::AffectsAgentType(int agentTypeID) const {
    return affectedAgents.empty() ||
           std::find(affectedAgents.begin(), affectedAgents.end(), agentTypeID) != affectedAgents.end();
}

}  // namespace grue
