#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "player/Player.h"
#include "world/MovingObjectSpawner.h"
#include "world/RowObjectKinds.h"
#include "world/ThreatZone.h"

namespace grue {

class AudioClip;

class SceneObject;
struct Collision;

// The Vuzuzu tank. It drives back and forth along its row, turning about when it gets too far
// from the row's middle (the row's spawn point tells where the row ends). When its observer sees
// the character it stops, turns to it, aims for a while and fires a flame bullet at the spot where
// the character stood when the aim was complete; the fire animation's events time the shot.
// It takes two rows of the strip and stands half a row forward on them; the cells its hull covers
// are obstacles, and they go along with it as it drives.
class VozadeDuriRaz : public Cloneable<VozadeDuriRaz, TwoRowObstacle> {
public:
    enum class State : std::int32_t {
        Idle = 0,  // driving
        Rotating = 1,
        Aiming = 2,
        Firing = 3,
    };

    Ref<Player> player;  // handed over by the observer
    State state = State::Idle;
    Ref<Animator> animator;  // bool "aiming", trigger "fire"
    float maxAimingDis = 0.0f;
    float movingSpeed = 0.0f;  // units per second
    float rotateSpeed = 0.0f;  // degrees per second
    float aimingSec = 0.0f;
    float cooldownSec = 0.0f;
    float aimingTime = 0.0f;
    float cooldownTime = 0.0f;
    std::shared_ptr<SceneObject> bullet;
    Ref<SceneObject> bulletSpawnPos;
    glm::vec3 landingPos{0.0f};  // aim point of the next shot
    float rotateY = 0.0f;        // target heading: 0 faces +z, 1 is turned about
    float startRotateY = kNoStartRotateY;
    bool xMoving = false;  // the row-centring tween is running
    bool isFiring = false;
    bool reloadSEPlayed = false;
    std::shared_ptr<AudioClip> movingSE;  // looped
    std::shared_ptr<AudioClip> reloadSE;
    std::shared_ptr<AudioClip> fireSE;
    std::shared_ptr<AudioClip> rotateSE;  // looped
    Ref<SoundSource> audioSource;
    // Where its shot will come down, from the aim's end until the bullet is out.
    Ref<ThreatZone> threatZone;
    // How far the danger reaches around the aimed spot (the bullet's blast and the character's size).
    glm::vec3 threatReach{0.0f};

    // No turn's start heading recorded.
    static constexpr float kNoStartRotateY = 100.0f;

    // Driving or turning: free to notice the character.
    bool IsIdle() const;
    // Called by the fire animation: the shot itself, and the start and end of the animation.
    void Fire();
    void SetFiring() { isFiring = true; }
    void ResetFiring() { isFiring = false; }

    // The y component of the heading quaternion, taken with w >= 0: 0 facing +z, ±1 turned about.
    float HeadingY() const;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Drive();
    void Rotate();
    void Aim();
    void Cooldown();
    void EnterWithReset(State next);
    void TurnBackAtRowEnd();
    void CentreOnSeam();
    void Loop(const std::shared_ptr<AudioClip>& clip);
    void ShowThreat();
    // The rows' obstacle cells follow the hull.
    void FollowCells();

    Ref<MovingObjectSpawner> rowSpawner_;
    bool shotOut_ = false;  // this aim's bullet has left: the bullet shows its own danger
};

}  // namespace grue
