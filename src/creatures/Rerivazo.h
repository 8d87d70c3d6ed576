#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "state/GameEnums.h"

namespace grue {

class Animator;
class AudioClip;
class BoxCollider;
class NavMeshAgent;
class ParticleSystem;
class Player;
class SceneObject;
class SoundSource;
class SphereCollider;
class ThreatZone;

// The Rerivazo waits on its row spinning in place. Once its observer has seen the character it
// waddles after it along the walk area, swells up when close and bursts: whatever stands within
// its blast radius during the blast window dies, the character and the other hostile creatures
// alike.
class Rerivazo : public Cloneable<Rerivazo> {
public:
    enum class State { Idle = 0, Tracking = 1, Bombing = 2 };

    Ref<grue::Player> player;         // handed over by the observer
    bool playerInTrackRange = false;  // the observer sees the character: chase
    bool playerInRange = false;       // the character is strictly inside the blast radius
    CauseOfDeath causeOfDeath = CauseOfDeath::Bombed;
    Ref<Animator> animator;
    float spinSpeed = 0.0f;  // degrees a second while idle
    float maxTrackDis = 0.0f;
    float startBombRadius = 0.0f;
    float bombRadius = 0.0f;
    std::vector<Ref<SceneObject>> enemies;  // hostile objects in the blast zone, kept by the detector
    Ref<SphereCollider> bombCollider;
    Ref<ParticleSystem> ps;
    Ref<NavMeshAgent> agent;
    State state = State::Idle;
    std::shared_ptr<AudioClip> movingSE1;
    std::shared_ptr<AudioClip> chargeSE;
    std::shared_ptr<AudioClip> explosionSE;
    Ref<SoundSource> audioSource;
    float chargeTime = 0.0f;   // seconds of swelling left
    float bombingTime = 0.0f;  // seconds of blast window left
    float dieTime = 0.0f;      // seconds before the remains go
    bool isBombed = false;
    // Where it can hurt the character now, for a careful player: its watch zone while it waits,
    // its blast while it hunts or bursts.
    Ref<ThreatZone> threatZone;
    Ref<BoxCollider> watchZone;  // the observer's trigger

    static constexpr const char* kTrackingParameter = "tracking";
    static constexpr const char* kBombTrigger = "bomb";

    void KillPlayer();
    bool IsIdle() const { return state == State::Idle; }
    void PlayBombEffect();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

private:
    float DistanceToCharacter() const;
    void UpdateIdle();
    void UpdateTracking();
    void UpdateBombing();
    void SetAgentActive(bool active);
    void LeaveStandingPlace();
    void KeepThreatZone();

    // Enemies already given to the dissolve: each goes once, however long the blast lasts.
    std::vector<Ref<SceneObject>> handedOver_;
    bool leftStandingPlace_ = false;
};

}  // namespace grue
