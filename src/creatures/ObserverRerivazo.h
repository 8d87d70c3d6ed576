#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace grue {

class Animator;
class Player;
class Rerivazo;

// The Rerivazo's watch zone (a trigger volume on this object): while the character is inside it,
// a look from here towards the character, a little above its middle, starts the chase when the
// first thing it meets is the character rather than a rock.
class ObserverRerivazo : public Cloneable<ObserverRerivazo> {
public:
    Ref<Animator> animator;  // the creature's
    Ref<grue::Rerivazo> rerivazo;
    bool playerInRange = false;  // the character is inside the watch zone
    Ref<grue::Player> player;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace grue
