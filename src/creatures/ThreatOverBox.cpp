/*
 * Copies the box's world centre and half extents into the threat and activates it, given both
 * references.
 */
#include "creatures/ThreatOverBox.h"

#include "world/ThreatZone.h"
#include "world/WorldBox.h"

namespace grue {

void ThreatOverBox::Cover() {
    if (!threat || !box) return;
    WorldBox covered = WorldBoxOf(*box);
    threat->centre = covered.centre;
    threat->halfExtents = covered.half;
    threat->active = true;
}

}  // namespace grue
