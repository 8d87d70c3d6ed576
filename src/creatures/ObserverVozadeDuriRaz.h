#pragma once

#include "creatures/VozadeDuriRaz.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/Player.h"

namespace grue {

class Collider;

// The tank's watch zone, a trigger volume around it. While the character is inside and the tank
// drives or turns, it looks for the character along a ray; once nothing stands between them, the
// tank starts to aim, in the middle of a turn too.
class ObserverVozadeDuriRaz : public Cloneable<ObserverVozadeDuriRaz> {
public:
    Ref<Animator> animator;  // the tank's
    Ref<VozadeDuriRaz> vozadeDuriRaz;
    bool playerInRange = false;
    Ref<Player> player;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Sees(const Player& character) const;
};

}  // namespace grue
