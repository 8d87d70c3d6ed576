#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class Rerivazo;

// The Rerivazo's blast zone (a sphere trigger on this object): keeps the creature's list of the
// hostile objects standing in it, disguised ones included.
class DetectorRerivazo : public Cloneable<DetectorRerivazo> {
public:
    Ref<grue::Rerivazo> rerivazo;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace grue
