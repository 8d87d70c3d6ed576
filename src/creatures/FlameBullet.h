#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/routine/Routine.h"
#include "platform/tween/TweenState.h"
#include "player/Player.h"
#include "state/GameEnums.h"
#include "world/ThreatZone.h"

namespace grue {

class AudioClip;

class SceneObject;
struct Collision;

// The tank's flame bullet. It is lobbed along an arc from the barrel to a landing point just past
// the aimed spot, explodes on touching anything but its own tank, kills the character if it is in
// the blast zone and destroys the hostile objects there; one that falls into water fizzles out.
class FlameBullet : public Cloneable<FlameBullet> {
public:
    Ref<ParticleSystem> bullet;              // the flame, stopped on impact
    std::shared_ptr<SceneObject> explosion;  // made as a child of the bullet when it bursts
    glm::vec3 landingPos{0.0f};              // set by the tank; replaced by the landing point
    float landingSec = 0.0f;                 // flight time
    std::vector<Ref<SceneObject>> enemies;   // hostile objects inside the blast zone
    Ref<Player> player;                      // the character, once it has entered the blast zone
    bool playerInRange = false;
    CauseOfDeath causeOfDeath = CauseOfDeath::Alive;
    Ref<SceneObject> shooter;  // the tank that fired; its own bullet never harms it
    TweenPtr tween;            // the flight
    std::shared_ptr<AudioClip> blastSE;
    std::shared_ptr<AudioClip> drownSE;
    Ref<SoundSource> audioSource;
    // The blast box, kept level and square on the world however the flame tips in flight: the
    // blast takes the cell it bursts in, never the next one.
    Ref<SceneObject> detector;
    // While in flight: the landing blast box, where it bursts whatever the character does (its
    // reach is the blast's and the character's), and the way there, swept from the flame to its
    // landing, where it bursts only on what stands in its way.
    Ref<ThreatZone> threatZone;
    glm::vec3 threatReach{0.0f};
    Ref<ThreatZone> pathZone;
    glm::vec3 pathReach{0.0f};
    // Burst or drowned: later contacts do nothing.
    bool spent = false;

    // A search along the arc that has not come down this many steps past the aim point gives up.
    static constexpr int kMaxLandingSteps = 1000;
    // Where the arc from `start` through `aim` (peaking by the start's height) comes down to 0.2
    // above the ground: the parameter t >= 1 of that point, or nothing within the search's steps.
    static std::optional<float> LandingT(const glm::vec3& start, const glm::vec3& aim);
    // Where a flame lobbed from `start` at `aim` comes down: the point at LandingT, or the aim
    // point itself without a way down.
    static glm::vec3 LandingPoint(const glm::vec3& start, const glm::vec3& aim);

    // The bullet and its tank pass through each other.
    void IgnoreShooter();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void Explode();
    void Fizzle();
    void Settle();
    void FallOnFromArc();
    void KeepLevelAndPath();
    Routine RemovalRoutine();

    glm::vec3 start_{0.0f};
    glm::vec3 aim_{0.0f};
    float landingT_ = 1.0f;  // where on the arc it lands
    float flight_ = 0.0f;    // share of the flight flown
};

}  // namespace grue
