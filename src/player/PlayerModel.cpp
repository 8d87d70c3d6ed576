/*
 * Turns the skin model's physics contacts into the state the character hops by. Entering a contact
 * may board a log or mark a side wall, staying renews the footing, and leaving clears the footing
 * or the wall mark. The results are written straight into the owning player, so without one the
 * contacts do nothing.
 */
#include "player/PlayerModel.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "player/Nearest.h"
#include "state/PlayerStatus.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"

namespace grue {
namespace {

constexpr const char* kPlaySceneName = "PlayScene";

// The log the other body is, if it is one.
MovingObject* LogOf(const Collision& collision) {
    // A collider may sit on a child, so the mover is sought on the rigidbody's object first.
    SceneObject* body = collision.rigidbody ? collision.rigidbody->gameObject() : collision.gameObject;
    auto* mover = body ? body->GetComponent<MovingObject>() : nullptr;
    return mover && mover->isLog ? mover : nullptr;
}

bool IsRoad(const Collision& collision) {
    return collision.gameObject && collision.gameObject->tag == "Road";
}

// A river's side wall: while touching it the log ride pauses.
bool IsAirWall(const Collision& collision) {
    return collision.gameObject && collision.gameObject->tag == "Obstacle" &&
           collision.gameObject->layer == LayerMask::NameToLayer("Water");
}

bool InPlayScene() {
    return Engine::Current().scenes().activeSceneName() == kPlaySceneName;
}

}  // namespace

void PlayerModel::PlayCallAudio() {
    if (PlayerStatus::playStatus != PlayStatus::Skin || !audioSource) return;
    const std::string& objectName = gameObject()->name();
    // The skin's name only has to occur somewhere in the object's name, so a suffix does no harm.
    // With no owned skins it stays silent.
    bool owned = std::any_of(
        PlayerStatus::playerSkins.begin(), PlayerStatus::playerSkins.end(),
        [&](const SkinData& s) { return objectName.find(ToString(s.skin)) != std::string::npos; });
    if (owned) audioSource->PlayOneShot(callAudio);
}

void PlayerModel::OnCollisionEnter(const Collision& collision) {
    if (!player) return;
    if (InPlayScene()) {
        TryBoardLog(collision);
        if (IsAirWall(collision)) player->blockByAirWall = true;
    }
    if (IsRoad(collision)) player->onGroud = true;
}

// Leaving one road piece or log clears the footing even while another is still touched; this sets
// it again.
void PlayerModel::OnCollisionStay(const Collision& collision) {
    if (player && (IsRoad(collision) || LogOf(collision))) player->onGroud = true;
}

// Leaving a log ends only the footing here; `onLog` and `logSpeed` stay as they were.
void PlayerModel::OnCollisionExit(const Collision& collision) {
    if (!player) return;
    if (IsAirWall(collision)) player->blockByAirWall = false;
    if (IsRoad(collision) || LogOf(collision)) player->onGroud = false;
}

// Only the log on the row the hop aims at carries the character; a neighbouring river's log
// brushed on the way doesn't.
void PlayerModel::TryBoardLog(const Collision& collision) {
    MovingObject* log = LogOf(collision);
    if (!log || PlayerStatus::playStatus != PlayStatus::Playing || player->isMovingToRoad) return;
    Player& p = *player;
    float logX = log->gameObject()->position().x;
    // During a ride the target is relative to the root, so a target x of 2 with the root at 3
    // matches a log at 5. The comparison is exact.
    bool onTarget =
        p.onLog ? logX == p.newPosition.x + p.gameObject()->position().x : logX == p.newPosition.x;
    if (!onTarget) {
        Log::Message("Fuck the collision enter");
        return;
    }
    SceneObject* holder = log->gameObject()->parent();
    auto* spawner = holder ? holder->GetComponentInParent<MovingObjectSpawner>() : nullptr;
    p.onLog = true;
    p.onGroud = true;
    // A log of speed 2 rides at +2 when spawned from the right, and at -2 otherwise or when no
    // spawner is found.
    p.logSpeed = spawner && spawner->spawnFromRight ? log->speed : -log->speed;
    p.currentPosition = gameObject()->localPosition;
    p.currentPosition.x = Nearest(p.currentPosition.x);
    // Boarding ends the hop in progress.
    p.nextDir = glm::vec3(0.0f);
}

}  // namespace grue
