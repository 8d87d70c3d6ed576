#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider.h"
#include "world/ThreatZone.h"

namespace grue {

// Keeps a creature's threat over one of its boxes (a watch zone, a reach): every frame the threat
// takes the box's place and size in the world, wherever the creature stands or walks by then.
class ThreatOverBox : public Cloneable<ThreatOverBox> {
public:
    Ref<ThreatZone> threat;
    Ref<BoxCollider> box;

    void Start() override { Cover(); }
    void LateUpdate() override { Cover(); }

private:
    void Cover();
};

}  // namespace grue
