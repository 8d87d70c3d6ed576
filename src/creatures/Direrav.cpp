#include "creatures/Direrav.h"

#include "creatures/ObserverDirerav.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {

void Direrav::KillPlayer() {
    if (!playerInRange) return;
    if (PlayerStatus::playStatus != PlayStatus::Dead && player) player->Die(causeOfDeath);
    float facingZ = gameObject()->forward().z;
    if (player && player->rb) {
        Rigidbody& body = *player->rb;
        // A living Grue's body may only rise and fall (its glide owns the cells); the dead one is
        // thrown along the row, so it must be free to go there.
        if (PlayerStatus::playStatus == PlayStatus::Dead)
            body.constraints &= ~RigidbodyConstraints::FreezePositionZ;
        body.AddForce(glm::vec3(0.0f, pushForceY, pushForceZ * facingZ));
    }
    if (player && player->m_transform) {
        Tween::Rotate(player->m_transform.get(), glm::vec3(facingZ * 180.0f, 0.0f, 0.0f), kFlipSec,
                      RotateMode::WorldAxisAdd);
    }
    playerInRange = false;
}

void Direrav::PlayAttakSE() {
    if (audioSource && attackSE) audioSource->PlayOneShot(attackSE);
}

void Direrav::EndAttack() {
    if (auto* observer = gameObject()->GetComponentInChildren<ObserverDirerav>(true)) observer->EndAttack();
}

}  // namespace grue
