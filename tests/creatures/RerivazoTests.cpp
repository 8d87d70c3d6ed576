/*
 * Takes a Rerivazo through its life: it waits, chases the character it has seen, charges when
 * close, then blows up and harms whatever is inside the blast. Field puts one on a strip of road.
 * A test either gives the character a body and lets the creature see it, or sets player, state and
 * chargeTime by hand to begin at the stage it needs. Stepping the clock does the rest, and the
 * checks read the state, animation triggers, sounds, threat zone and the road cells it blocks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/creatures/RerivazoObject.h"
#include "creatures/AreaFloorBaker.h"
#include "creatures/Rerivazo.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "player/HopWorld.h"
#include "services/AchievementManager.h"
#include "services/RecordingPlatform.h"
#include "world/StandingPlace.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;

std::vector<testing::RowSpec> Meadow(std::size_t rows = 8) { return std::vector<testing::RowSpec>(rows, Road()); }

// A Rerivazo of the meadow on a short strip with the character on row 0. Without a body the
// character stays exactly where a test puts it and no watch zone sees it: tests hand it over.
struct Field {
    explicit Field(const glm::vec3& at, bool characterBody = false, std::vector<testing::RowSpec> rows = Meadow())
        : w(std::move(rows), {.withBody = characterBody}) {
        w.t->CreateObject("AchievementManager")->AddComponent<AchievementManager>();
        // Makes the recorder the active platform, so that unlocked can count how often an
        // achievement was reported.
        GameServicesPlatform::Activate(platform);
        auto tmpl = MakeRerivazo("Rerivazo", MonsterStyle::Mushroom);
        creature = w.t->Instantiate(*tmpl, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        r = creature->GetComponent<Rerivazo>();
    }
    // Seen and chased: what the observer does when its look reaches the character.
    void Spotted() {
        r->player = &w.player();
        r->playerInTrackRange = true;
    }
    // The character somewhere else, staying there.
    void PutCharacter(const glm::vec3& at) {
        // The model and the player's own record of its position move together, so they agree
        // whichever of them is read.
        w.model().SetPosition(at);
        w.player().currentPosition = at;
    }
    // A hostile object of the strip, with a look to dissolve.
    SceneObject* Enemy(const glm::vec3& at) {
        SceneObject* enemy = w.t->CreateObject("Car");
        enemy->tag = "Enemy";
        enemy->SetPosition(at);
        enemy->AddComponent<BoxCollider>()->size = glm::vec3(0.8f);
        auto* body = enemy->AddComponent<Rigidbody>();
        // Kinematic and without gravity, the enemy stays where a test puts it and moves only when
        // the test moves it.
        body->isKinematic = true;
        body->useGravity = false;
        // Adds the material whose dissolve offset the blast drives and the test reads back.
        enemy->AddComponent<MeshRenderer>()->materials.emplace_back();
        return enemy;
    }
    int unlocked(const char* id) const {
        return static_cast<int>(std::count(platform->unlocked.begin(), platform->unlocked.end(), id));
    }

    HopWorld w;
    std::shared_ptr<testing::RecordingPlatform> platform = std::make_shared<testing::RecordingPlatform>();
    SceneObject* creature = nullptr;
    Rerivazo* r = nullptr;
};

glm::vec3 CharacterStart() { return {0.0f, 0.52f, 0.0f}; }

TEST(Rerivazo, DistancesDecideTheBlastTheChaseAndTheCharge) {
    using State = Rerivazo::State;
    struct Case {
        const char* what;
        State from;
        // Points at the limit under test, so the distance follows the creature's own value and no
        // number is repeated here.
        float Rerivazo::*radius;
        float beyond;  // added to the radius
        bool inBlast;
        State to;
    };
    // Every limit is tested from both sides or exactly on it: the blast and the charge need a
    // distance below their radius, and the chase ends only beyond its limit.
    const Case cases[] = {
        {"exactly the blast radius is outside it", State::Idle, &Rerivazo::bombRadius, 0.0f, false, State::Idle},
        {"just inside the blast radius", State::Idle, &Rerivazo::bombRadius, -0.01f, true, State::Idle},
        {"exactly the chase limit keeps chasing", State::Tracking, &Rerivazo::maxTrackDis, 0.0f, false,
         State::Tracking},
        {"past the chase limit it gives up", State::Tracking, &Rerivazo::maxTrackDis, 0.01f, false, State::Idle},
        {"exactly the charge distance does not charge", State::Tracking, &Rerivazo::startBombRadius, 0.0f, true,
         State::Tracking},
        {"closer than it charges", State::Tracking, &Rerivazo::startBombRadius, -0.01f, true, State::Bombing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts 20 units off and is moved afterwards, because the distance is computed from a
        // field of the creature, which has to exist first.
        Field f(CharacterStart() + glm::vec3(0.0f, 0.0f, 20.0f));
        float distance = f.r->*c.radius + c.beyond;
        // The offset runs along z alone, from a start at z = 0, so the distance between the two is
        // the intended value itself.
        f.creature->SetPosition(CharacterStart() + glm::vec3(0.0f, 0.0f, distance));
        f.r->player = &f.w.player();
        f.r->state = c.from;
        // Keeps the flag in line with the state that is forced on the creature, as it would be
        // after a real sighting.
        f.r->playerInTrackRange = c.from == State::Tracking;
        f.w.t.Step();
        EXPECT_EQ(f.r->playerInRange, c.inBlast);
        EXPECT_EQ(f.r->state, c.to);
        if (c.from == State::Tracking && c.to == State::Idle) EXPECT_FALSE(f.r->playerInTrackRange);
        EXPECT_EQ(f.r->animator->TriggerCount(Rerivazo::kBombTrigger), c.to == State::Bombing ? 1 : 0);
    }
}

TEST(Rerivazo, ARockBetweenThemHidesTheCharacterUntilItGoes) {
    // Two rows ahead on the character's cell, inside its watch zone.
    Field f({2.0f, 0.5f, 0.0f}, true);
    SceneObject* rock = f.w.t->CreateObject("Rock");
    // Halfway between the character at x = 0 and the creature at x = 2, and reaching from the
    // ground up to 1.2.
    rock->SetPosition({1.0f, 0.6f, 0.0f});
    rock->AddComponent<BoxCollider>()->size = {0.8f, 1.2f, 0.8f};
    f.w.t.StepSeconds(1.0);
    EXPECT_TRUE(f.r->IsIdle()) << "hidden behind the rock";
    EXPECT_FALSE(f.r->animator->GetBool(Rerivazo::kTrackingParameter));

    f.w.t->Destroy(rock);
    f.w.t.Step(5);
    EXPECT_EQ(f.r->state, Rerivazo::State::Tracking);
    EXPECT_EQ(f.r->player.get(), &f.w.player());
    EXPECT_TRUE(f.r->animator->GetBool(Rerivazo::kTrackingParameter));
    EXPECT_EQ(f.r->audioSource->clip(), f.r->movingSE1);
}

TEST(Rerivazo, AnEnemyTouchingAnIdleOneSetsItOffAtOnce) {
    Field f({3.0f, 0.5f, 4.0f});
    f.w.t.Step();
    // A car driving along, as cars do, under its script.
    SceneObject* car = f.Enemy({3.0f, 0.5f, 5.5f});
    bool sawCharge = false;
    for (int frame = 0; frame < 60 && !f.r->isBombed; ++frame) {
        // Moves 0.05 a frame, so the 60 frames allowed cover 3 units, twice the 1.5 that separate
        // the two at the start.
        car->Translate({0.0f, 0.0f, -0.05f});
        f.w.t.Step();
        // Looked at in every frame, because a charge sound could already have been replaced by the
        // time the loop ends.
        sawCharge |= f.r->audioSource->clip() == f.r->chargeSE;
    }
    EXPECT_TRUE(f.r->isBombed);
    EXPECT_FALSE(sawCharge) << "no chase and no charge sound";
    EXPECT_EQ(f.r->animator->TriggerCount(Rerivazo::kBombTrigger), 0);
    EXPECT_TRUE(f.r->ps->isPlaying());
}

TEST(Rerivazo, ACharacterWalkingIntoTheBlastWindowDies) {
    Field f({3.0f, 0.52f, 0.0f});
    LogCapture capture;
    f.r->player = &f.w.player();
    f.r->state = Rerivazo::State::Bombing;
    // With no charge time left, the blast comes within the next steps instead of after the usual
    // wait.
    f.r->chargeTime = 0.0f;
    f.w.t.Step(2);
    ASSERT_TRUE(f.r->isBombed);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing) << "three units away is clear";
    // The blast is already under way. Moving the character to one unit from it shows that the
    // whole window kills, not just its first frame.
    f.PutCharacter({3.0f, 0.52f, 1.0f});
    f.w.t.Step();
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_TRUE(capture.Contains("Die for Bombed"));
    // Then it is gone.
    f.w.t.StepSeconds(f.r->bombingTime + f.r->dieTime + 0.1);
    EXPECT_TRUE(f.creature->destroyed());
}

TEST(Rerivazo, EachEnemyInTheBlastDissolvesOnceAndGoes) {
    Field f({3.0f, 0.5f, 0.0f});
    SceneObject* car = f.Enemy({3.0f, 0.5f, 1.0f});
    Ref<SceneObject> carRef(car);
    // Gives the detector time to list the car before the blast is forced; the assertion below
    // makes sure it has.
    f.w.t.Step(2);
    ASSERT_EQ(f.r->enemies.size(), 1u) << "the detector lists the car";
    f.r->state = Rerivazo::State::Bombing;
    f.r->chargeTime = 0.0f;
    auto dissolve = [&] { return car->GetComponent<MeshRenderer>()->materials[0].GetFloat(Material::kDissolveOffset); };
    // Through the whole blast window the dissolve runs on at its own pace, never started again.
    int frames = static_cast<int>(std::ceil(f.r->bombingTime * 60.0f));
    float last = 0.0f;
    for (int frame = 0; frame < frames; ++frame) {
        f.w.t.Step();
        float now = dissolve();
        // The first frame has no earlier value to compare with. From then on a restarted dissolve
        // would drop back and fail here.
        if (frame > 0) EXPECT_GT(now, last) << "frame " << frame;
        last = now;
    }
    // A full dissolve takes half a second and the first frame adds nothing: a window of 16 frames,
    // for instance, would end at 15 / 60 / 0.5 = 0.5.
    EXPECT_NEAR(last, static_cast<float>(frames - 1) / 60.0f / 0.5f, 0.05f);
    // The car sits in the blast for many frames, yet the achievement may be reported only once.
    EXPECT_EQ(f.unlocked("Companion"), 1);
    f.w.t.StepSeconds(0.3);
    EXPECT_FALSE(carRef) << "destroyed half a second after the blast took it";
}

TEST(Rerivazo, TheWomanIllusionGoesWithTheBlast) {
    Field f({3.0f, 0.5f, 0.0f});
    // The tag and the child are set by hand to match what a circle's illusion leaves on a
    // creature.
    f.creature->tag = "EnemyWoman";
    SceneObject* illusion = f.w.t->CreateObject("C29(Clone)", f.creature);
    Ref<SceneObject> illusionRef(illusion);
    f.r->state = Rerivazo::State::Bombing;
    f.r->chargeTime = 0.0f;
    f.w.t.Step(2);
    EXPECT_TRUE(f.r->isBombed);
    EXPECT_FALSE(illusionRef);
}

TEST(Rerivazo, ItChasesAroundARockOnTheWalkArea) {
    Field f({4.0f, 0.5f, 0.0f});
    // A wall of rock across the way, three cells wide.
    SceneObject* rock = f.w.t->CreateObject("Rock");
    rock->SetPosition({2.0f, 0.5f, 0.0f});
    // Covers z from -1.5 to 1.5 and x from 1.6 to 2.4, right across the straight line from the
    // creature to the character.
    rock->AddComponent<BoxCollider>()->size = {0.8f, 1.0f, 3.0f};
    auto* baker = f.w.t->CreateObject("AreaFloorBaker")->AddComponent<AreaFloorBaker>();
    baker->Surfaces.emplace_back();
    baker->Player = &f.w.player();
    // Runs one frame with the rock and the baker both in place before the chase begins.
    f.w.t.Step();
    f.Spotted();
    float widest = 0.0f;
    for (int frame = 0; frame < 600 && f.r->state != Rerivazo::State::Bombing; ++frame) {
        f.w.t.Step();
        glm::vec3 at = f.creature->position();
        widest = std::max(widest, std::abs(at.z));
        // The bounds are the rock's own footprint, checked each frame so that even a brief
        // shortcut through it is caught.
        ASSERT_FALSE(std::abs(at.x - 2.0f) < 0.4f && std::abs(at.z) < 1.5f) << "walked through the rock";
        ASSERT_NEAR(at.y, 0.5f, 0.15f) << "it walks on its feet, its middle where it stood";
    }
    EXPECT_EQ(f.r->state, Rerivazo::State::Bombing);
    EXPECT_GT(widest, 1.5f) << "went round the end of the rock";
}

TEST(Rerivazo, SettingOffFreesTheCellsItBlocked) {
    Field f({2.0f, 0.5f, 3.5f});
    RoadModel& road = *f.w.row(2).GetComponent<RoadModel>();
    auto* place = f.creature->GetComponent<StandingPlace>();
    // At z = 3.5 the creature stands across cells 3 and 4 and blocks both. Its StandingPlace keeps
    // the returned cells, which the road has to get back when the chase starts.
    place->cells = TerrainGenerator::Instance->BlockCellsUnder(*f.creature);
    EXPECT_EQ(road.obstacleIndex, (std::vector<int>{3, 4}));
    f.w.t.Step();
    EXPECT_EQ(road.obstacleIndex.size(), 2u) << "waiting, it is in the way";
    f.Spotted();
    f.w.t.Step(2);
    EXPECT_TRUE(road.obstacleIndex.empty());
}

TEST(Rerivazo, ItsThreatIsItsSightWhileItWaitsAndItsBlastOnceItHunts) {
    Field f({4.0f, 0.5f, 0.0f});
    f.w.t.Step();
    ThreatZone& zone = *f.creature->GetComponent<ThreatZone>();
    // Waiting, it watches two rows and two cells every way.
    EXPECT_TRUE(zone.Covers({2.0f, 0.5f, 2.0f}));
    // From x = 4 a watch of two rows reaches to x = 2, so the row at x = 1 lies outside it.
    EXPECT_FALSE(zone.Covers({1.0f, 0.5f, 0.0f}));
    f.Spotted();
    f.w.t.Step(2);
    glm::vec3 at = f.creature->position();
    // Once it hunts, the zone follows the creature and becomes a box that reaches one blast radius
    // along each axis.
    EXPECT_EQ(zone.centre, at);
    EXPECT_EQ(zone.halfExtents, glm::vec3(f.r->bombRadius));
    // Once the blast is over nothing of it can hurt.
    f.r->state = Rerivazo::State::Bombing;
    f.r->chargeTime = 0.0f;
    f.w.t.StepSeconds(f.r->bombingTime + 0.05);
    EXPECT_FALSE(zone.active);
}

}  // namespace
}  // namespace grue
