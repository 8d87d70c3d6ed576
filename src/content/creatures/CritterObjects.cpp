#include "content/creatures/CritterObjects.h"

#include "content/audio/CritterSounds.h"
#include "content/creatures/CritterClips.h"
#include "content/terrain/StripBodies.h"
#include "content/visuals/CritterModels.h"
#include "creatures/DetectorSeventeen.h"
#include "creatures/Direrav.h"
#include "creatures/ObserverDirerav.h"
#include "creatures/ObserverMoon.h"
#include "creatures/Seventeen.h"
#include "creatures/ThreatOverBox.h"
#include "platform/anim/Animator.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "player/KillPlayerOnTouch.h"
#include "world/MovingObject.h"
#include "world/TerrainPattern.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

// Every creature fills a 0.8 x 1 x 0.8 box standing on the floor, like the strip's others.
const glm::vec3 kBodySize{0.8f, 1.0f, 0.8f};
constexpr float kFront = 0.4f;  // from the body's middle to its face

// --- Direrav ---
// Its reach: the cell in front of it on its own row, and not a hair of the cell beyond, so a
// Grue standing there is safe.
const glm::vec3 kReachSize{0.9f, 1.0f, 1.55f};
// Flung high and a few cells along the row: up at about 6.4 units a second, sideways at 3.2.
constexpr float kPushForceY = 320.0f;
constexpr float kPushForceZ = 160.0f;
// The growl starts as the arms go up; the strike itself sounds with the slam.
constexpr float kAttackSEDelay = 0.05f;
constexpr int kDireravProb = 5;

// --- Seventeen ---
constexpr float kSeventeenSpeed = 2.0f;  // ±1 each, and twice that once angry
constexpr float kRotateSec = 0.6f;
// It notices another Seventeen a few voxels before they touch.
const glm::vec3 kDetectorSize{0.6f, 0.6f, 0.35f};
constexpr float kWalkHeight = 0.5f;  // standing on the floor, whatever the spawn point's height
constexpr int kSeventeenProb = 12;

// --- Moon ---
constexpr float kMoonSpeed = 2.2f;
// It sees a Grue up to a cell and a half ahead of its face.
const glm::vec3 kWatchSize{0.9f, 1.0f, 1.2f};
// The bite's sound comes with the snap of the jaws.
constexpr float kBiteSEDelay = 0.3f;
// The Moons hum only once they have bitten (see MakeMoon): softly, under the strip's sounds.
constexpr float kMoonVolume = 0.5f;
constexpr int kMoonProb = 8;

constexpr CauseOfDeath kCreatureDeath = CauseOfDeath::Accident;

std::shared_ptr<SceneObject> Creature(std::string name) {
    auto creature = SceneObject::Create(std::move(name));
    creature->tag = "Enemy";
    // Creatures move under their scripts and must be seen by trigger volumes: kinematic bodies.
    AddKinematicBox(*creature, kBodySize);
    return creature;
}

// A trigger box of the creature reaching `size.z` ahead of its face.
BoxCollider& AddZoneAhead(SceneObject& creature, const char* name, const glm::vec3& size) {
    auto zone = SceneObject::Create(name);
    zone->localPosition = glm::vec3(0.0f, 0.0f, kFront + 0.5f * size.z);
    zone->SetParent(&creature, false);
    AddTriggerBox(*zone, size);
    return *zone->GetComponent<BoxCollider>();
}

// The bot keeps out of the zone, wherever the creature goes.
void Threatens(SceneObject& creature, BoxCollider& zone) {
    auto* cover = creature.AddComponent<ThreatOverBox>();
    cover->threat = creature.AddComponent<ThreatZone>();
    cover->box = &zone;
}

MovingObject& AddMover(SceneObject& creature, float speed) {
    auto* mover = creature.AddComponent<MovingObject>();
    mover->speed = speed;
    return *mover;
}

}  // namespace

std::shared_ptr<SceneObject> MakeDirerav(std::string name, MonsterStyle style) {
    auto object = Creature(std::move(name));
    DressDirerav(*object, style);
    auto* direrav = object->AddComponent<Direrav>();
    direrav->causeOfDeath = kCreatureDeath;
    direrav->pushForceY = kPushForceY;
    direrav->pushForceZ = kPushForceZ;
    direrav->attackSE = critter_sounds::DireravStrike();
    direrav->audioSource = object->AddComponent<SoundSource>();
    Animator& animator = AddDireravAnimator(*object, *direrav);

    BoxCollider& reach = AddZoneAhead(*object, "ObserverDirerav", kReachSize);
    auto* observer = reach.gameObject()->AddComponent<ObserverDirerav>();
    observer->animator = &animator;
    observer->attackSE = critter_sounds::DireravGrowl();
    observer->attackSEDelay = kAttackSEDelay;
    observer->direrav = direrav;
    Threatens(*object, reach);
    return object;
}

std::shared_ptr<SceneObject> MakeSeventeen(std::string name, MonsterStyle style) {
    auto object = Creature(std::move(name));
    object->localPosition.y = kWalkHeight;
    DressSeventeen(*object, style);
    AddMover(*object, kSeventeenSpeed);
    object->AddComponent<KillPlayerOnTouch>()->causeOfDeath = kCreatureDeath;
    auto* seventeen = object->AddComponent<Seventeen>();
    seventeen->animator = &AddSeventeenAnimator(*object);
    seventeen->rotateSec = kRotateSec;
    BoxCollider& detector = AddZoneAhead(*object, "DetectorSeventeen", kDetectorSize);
    detector.gameObject()->AddComponent<DetectorSeventeen>()->seventeen = seventeen;
    return object;
}

std::shared_ptr<SceneObject> MakeMoon(std::string name, MonsterStyle style) {
    auto object = Creature(std::move(name));
    DressMoon(*object, style);
    MovingObject& mover = AddMover(*object, kMoonSpeed);
    auto* kill = object->AddComponent<KillPlayerOnTouch>();
    kill->causeOfDeath = kCreatureDeath;
    // The hum waits on the source: with no sense of distance in the mix, every Moon on the strip
    // humming at once would drown the game's sounds, so it is heard only from the one that bit.
    auto* source = object->AddComponent<SoundSource>();
    source->SetClip(critter_sounds::MoonHum());
    source->SetLoop(true);
    source->SetVolume(kMoonVolume);

    BoxCollider& watch = AddZoneAhead(*object, "ObserverMoon", kWatchSize);
    auto* observer = watch.gameObject()->AddComponent<ObserverMoon>();
    observer->obj = &mover;
    observer->animator = &AddMoonAnimator(*object, *kill);
    observer->kill = kill;
    observer->biteSE = critter_sounds::MoonBite();
    observer->biteSEDelay = kBiteSEDelay;
    observer->audioSource = source;
    Threatens(*object, watch);
    return object;
}

void AddCritters(TerrainPattern& pattern, const std::string& theme, MonsterStyle style, int vehicleLevel) {
    pattern.safeFloorSpawnDatas.push_back(
        {SafeFloorObjType::Monster, MakeDirerav(theme + "Direrav", style), kDireravProb});
    pattern.dangerFloorSpawnDatas.push_back({MakeSeventeen(theme + "Seventeen", style), kSeventeenProb,
                                             RoadModel::RoadType::DangerFloor, vehicleLevel, true});
    pattern.dangerFloorSpawnDatas.push_back(
        {MakeMoon(theme + "Moon", style), kMoonProb, RoadModel::RoadType::DangerFloor, vehicleLevel, true});
}

}  // namespace grue
