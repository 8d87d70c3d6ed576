#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "player/CoinCalculator.h"
#include "player/HopIntent.h"
#include "state/GameEnums.h"
#include "state/GameRecords.h"

namespace grue {

class AudioClip;
class SceneObject;

// The hopping character on its root object. It hops on the grid, one row forward or back along
// x or one cell sideways along z (two or four when charged), as a physics push up plus a straight
// glide to the target cell; the next hop starts once it stands on that cell again. On a river it
// rides logs, hopping in the log's moving frame. The root moves only while a log carries it;
// otherwise the skin model moves in the world.
class Player : public Cloneable<Player> {
public:
    float dissolveSec = 0.0f;   // how long the blown-up or crashed body takes to dissolve
    float dissolveTime = 0.0f;  // of that dissolve so far
    Ref<Animator> animator;
    Ref<Rigidbody> rb;
    glm::vec3 nextDir{0.0f};          // the hop in progress, in cells: (rows, 0, lateral cells)
    glm::vec3 nextRot{0.0f};          // the direction to face
    float jumpforce = 0.0f;           // upward force of an uncharged hop
    float speed = 0.0f;               // glide speed, units per second
    float speedRotation = 0.0f;       // turning speed, degrees per second
    float rotationOffset = 0.0f;      // yaw added so the model's own front faces the hop
    glm::vec3 currentPosition{0.0f};  // where the hop started (log frame while on a log)
    glm::vec3 newPosition{0.0f};      // the hop target, same frame
    bool isMovingToRoad = false;      // the last forward hop lands on a row that isn't a river
    Ref<SceneObject> m_transform;     // the skin model
    bool onLog = false;
    bool blockByAirWall = false;             // touching a river's side wall: the log ride pauses
    float logSpeed = 0.0f;                   // the ridden log's velocity along world z
    std::shared_ptr<AudioClip> moveAudio1;   // the skin's hop sound, from its model
    std::shared_ptr<AudioClip> deathAudio1;  // the skin's death sounds, from its model
    std::shared_ptr<AudioClip> deathAudio2;
    std::shared_ptr<AudioClip> drownAudio;
    std::shared_ptr<AudioClip> magmaAudio;
    std::shared_ptr<AudioClip> normalChargeJumpAudio;
    std::shared_ptr<AudioClip> superChargeJumpAudio;
    Ref<CoinCalculator> coinCalculator;
    float deathXZ = 0.5f;  // a flattened body keeps this much of its width and depth
    float deathY = 0.9f;   // and this much of its height
    std::shared_ptr<SceneObject> normalChargeEffectTemplate;
    std::shared_ptr<SceneObject> superChargeEffectTemplate;
    std::shared_ptr<SceneObject> waterDrownEffectTemplate;
    std::shared_ptr<SceneObject> magmaDrownEffectTemplate;
    Ref<ParticleSystem> waterDrownEffect;
    Ref<ParticleSystem> magmaDrownEffect;
    bool isJumpingOverRiver = false;  // the hop in progress passes over a river row
    bool superJumpOnly = true;        // no uncharged hop yet in this run
    float jumpCoolDownTime = 0.2f;    // seconds after a hop's start before it may land
    DateTime jumpStartTime;
    float chargeLevel = 0.0f;                         // of the last hop, or the one starting
    bool onGroud = false;                             // touching ground or a log
    CauseOfDeath causeOfDeath = CauseOfDeath::Alive;  // the death animation to play
    // Idle time on the home screen before the Grue speaks, and the timing of what it says.
    float minTextShowSec = 0.0f;
    float maxTextShowSec = 0.0f;
    float textFadeInSec = 0.0f;
    float textShowingSec = 0.0f;
    float textFadeOutSec = 0.0f;
    float textShowSec = 0.0f;  // the idle time drawn for this scene
    float staySec = 0.0f;      // idle time so far
    bool textShowed = false;   // it speaks once per scene

    void Start() override;
    void Update() override;

    void Moving();
    float ChargeMove(float move) const;
    float ReachableDistance(float move, bool isVertical);
    bool IsMovingToObstacle(float dx, float dy, float dz) const;
    bool IsMovingToRoad(float dx, float dy, float dz);
    bool IsJumpingOverRiver(int forwardX, int landingRoadIndex) const;
    void Move();
    void SetAnimatorCharge(bool value);
    // The animator state a skin model shows from its death on.
    static constexpr const char* kDeathState = "Death";
    // The single way a run ends.
    void Die(CauseOfDeath cause);

    // The RedavIvo's ways in, filled when it arrives (the global reset empties them): told of each
    // hop beyond the run's best distance; asked whether its strike has begun, after which no other
    // death counts; asked (by the bot) whether it takes the controls within the given seconds.
    static inline std::function<void()> hopBeyondBest;
    static inline std::function<bool()> takenByRedavIvo;
    static inline std::function<bool(float seconds)> redavIvoWithin;
    void PlayDeathSE();
    void StopGrueEffect();
    // Banks the run's coins, once, after its death.
    void AddCoin();
    // The death menu's hidden chances; a button that comes up starts its chance from nothing.
    bool RollBonusButton();
    bool RollBonusAdButton();
    bool RollBonusStageButton();

private:
    static void PlaySE(const std::shared_ptr<AudioClip>& clip);
    void CountDeath(CauseOfDeath cause);
    void RaiseBonusChances();
    ScreenShotData DeathRecord(CauseOfDeath cause, const std::string& photoName) const;
    void PlayDeathAnimation();
    void Dissolve(SceneObject& model);
    void Flatten(SceneObject& model);
    void Sink(SceneObject& model, ParticleSystem* effect, const std::shared_ptr<AudioClip>& sound);

    void SpeakWhenIdle();
    void CreateModel();
    ParticleSystem* CreateEffect(const std::shared_ptr<SceneObject>& effectTemplate);
    void RideLog();
    bool StandsOverLog() const;
    void Stand(const glm::vec3& position);
    std::optional<HopIntent> TakeHopIntent();
    void HopForward(float move);
    void HopSideways(float move);
    void Glide(float maxStep);
    void Face();
    glm::vec3 FramePosition() const;
    void SetFramePosition(const glm::vec3& position);

    bool coinsBanked_ = false;
};

}  // namespace grue
