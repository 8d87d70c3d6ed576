#include "creatures/IdeaRidadazuv.h"

#include "effects/ModelUtil.h"
#include "effects/SoundManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"

namespace grue {

void IdeaRidadazuv::OnTriggerEnter(Collider& other) {
    if (activated || !other.gameObject()->GetComponentInParent<Player>()) return;
    if (SoundManager::Instance && se) SoundManager::Instance->PlaySE(se, 0.0f);
    PlayerStatus::Coins(PlayerStatus::Coins() + 1);
    StartCoroutine(ModelUtil::ChangeObjectAlphaToZero(gameObject(), fadeOutSec));
    if (effect) effect->Play();
    activated = true;
}

// The sparkle is the pickup's own child: it goes with the pickup, so the pickup waits for it.
void IdeaRidadazuv::Update() {
    if (activated && (!effect || effect->isStopped())) Engine::Current().Destroy(gameObject());
}

}  // namespace grue
