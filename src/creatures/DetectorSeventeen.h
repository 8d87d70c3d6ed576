#pragma once

#include "creatures/Seventeen.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

// A Seventeen's detection zone, a trigger volume just ahead of it: another Seventeen walking on
// the same row into it turns this one about.
class DetectorSeventeen : public Cloneable<DetectorSeventeen> {
public:
    Ref<Seventeen> seventeen;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace grue
