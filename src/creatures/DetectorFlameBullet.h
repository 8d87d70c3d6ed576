#pragma once

#include "creatures/FlameBullet.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class Collider;

// The flame bullet's blast zone, a trigger volume that rides with it: it keeps the bullet's list
// of hostile objects inside (tagged exactly "Enemy": a disguised creature is spared) and whether
// the character is.
class DetectorFlameBullet : public Cloneable<DetectorFlameBullet> {
public:
    Ref<FlameBullet> bullet;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace grue
