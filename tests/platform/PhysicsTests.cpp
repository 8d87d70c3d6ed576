/*
 * Runs the physics world through a test engine and checks motion, contact and trigger callbacks,
 * collider shapes, ray and overlap queries, and objects that come and go. The fixture attaches a
 * world to the engine and offers builders for static boxes and for crates with a body. Recorder
 * components stand in as ears: they store callbacks as strings such as "enter floor", which the
 * tests then count. Most tests let simulated seconds pass through the engine's frames, while the
 * force test drives fixed steps directly to know their exact number. Tables of cases cover forces,
 * resting heights and rays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// Writes down every contact and trigger callback as "<event> <other object>".
class Recorder : public Cloneable<Recorder> {
public:
    std::vector<std::string> events;
    // Filled by enter, stay and exit alike, so front() is the first contact heard. Triggers add
    // nothing here, so indexes match those of events only when no trigger was heard.
    std::vector<Collision> contacts;
    // Optional; lets a test act from inside the callback, for instance by destroying an object.
    std::function<void(const Collision&)> onCollisionEnter;

    void OnCollisionEnter(const Collision& c) override {
        // Noted before the hook runs, because the hook may destroy the other object, whose name
        // Note() reads.
        Note("enter", c);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay(const Collision& c) override { Note("stay", c); }
    void OnCollisionExit(const Collision& c) override { Note("exit", c); }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("trigger-enter " + other.gameObject()->name());
    }
    void OnTriggerStay(Collider& other) override {
        events.push_back("trigger-stay " + other.gameObject()->name());
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back("trigger-exit " + other.gameObject()->name());
    }

    // Matches the whole string, so "enter ball" does not count a "trigger-enter ball".
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

private:
    void Note(const std::string& what, const Collision& c) {
        events.push_back(what + " " + c.gameObject->name());
        contacts.push_back(c);
    }
};

struct PhysicsFixture : ::testing::Test {
    testing::TestEngine t;
    // Attached to the engine above it and declared after it, so it is destroyed first.
    std::unique_ptr<PhysicsWorld> physics = PhysicsWorld::Attach(t.engine());

    // A box without a Rigidbody is static: it holds others up but does not move by itself. The
    // default is a cube of side 1.
    SceneObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size = glm::vec3(1.0f)) {
        SceneObject* o = t->CreateObject(name);
        o->localPosition = position;
        o->AddComponent<BoxCollider>()->size = size;
        return o;
    }
    // A 10 x 1 x 10 slab whose top face is at y = 0.5.
    SceneObject* Floor() { return Box("floor", glm::vec3(0.0f), glm::vec3(10.0f, 1.0f, 10.0f)); }
    // Without a Rigidbody setting it falls under gravity; tests that need a kinematic body change
    // the flag before the first step.
    SceneObject* Crate(const std::string& name, glm::vec3 position) {
        SceneObject* o = Box(name, position);
        o->AddComponent<Rigidbody>();
        return o;
    }
    // Goes round the engine's frame loop, so exactly n steps of kFixedStep are taken.
    void FixedSteps(int n) {
        for (int i = 0; i < n; ++i) physics->FixedStep(Engine::kFixedStep);
    }
};

TEST_F(PhysicsFixture, FallingBoxLandsOnStaticBoxAndReportsBeginStayEnd) {
    auto* floorEars = Floor()->AddComponent<Recorder>();
    SceneObject* crate = Crate("crate", glm::vec3(0, 3, 0));
    auto* crateEars = crate->AddComponent<Recorder>();

    // The crate's bottom starts at y = 2.5, two units above the floor, and has not reached it
    // after 0.3 s, so nothing may be reported yet.
    t.StepSeconds(0.3);
    EXPECT_LT(crate->position().y, 3.0f);
    EXPECT_LT(crate->GetComponent<Rigidbody>()->velocity().y, -1.0f);
    EXPECT_TRUE(crateEars->events.empty());

    t.StepSeconds(3.0);
    // The floor's top at 0.5 plus half the crate's side gives 1.0.
    EXPECT_NEAR(crate->position().y, 1.0f, 0.02f);
    EXPECT_EQ(crateEars->Count("enter floor"), 1);
    EXPECT_EQ(floorEars->Count("enter crate"), 1);
    EXPECT_GT(crateEars->Count("stay floor"), 10);
    EXPECT_EQ(crateEars->Count("exit floor"), 0);
    const Collision& landing = crateEars->contacts.front();
    // A Collision describes the other side: the floor has no body, so the crate gets null, while
    // the floor gets the crate's body.
    EXPECT_EQ(landing.rigidbody, nullptr);
    // The normal points towards the object that receives the callback: up for the crate, down for
    // the floor.
    EXPECT_NEAR(landing.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(landing.point.y, 0.5f, 0.05f);
    EXPECT_EQ(floorEars->contacts.front().rigidbody, crate->GetComponent<Rigidbody>());
    EXPECT_NEAR(floorEars->contacts.front().normal.y, -1.0f, 1e-3f);

    // Resting (asleep by now) still counts as touching.
    int stays = crateEars->Count("stay floor");
    t.StepSeconds(1.0);
    EXPECT_GT(crateEars->Count("stay floor"), stays);

    // A jump away ends the contact for both sides. From y = 10 the crate cannot fall back within
    // three frames, so the enter count stays at one.
    crate->SetPosition(glm::vec3(0, 10, 0));
    t.Step(3);
    EXPECT_EQ(crateEars->Count("exit floor"), 1);
    EXPECT_EQ(floorEars->Count("exit crate"), 1);
    EXPECT_EQ(crateEars->Count("enter floor"), 1);
}

// One row of the force table; the mass must not be zero, since the expected speed divides by it.
struct ForceCase {
    float mass;
    glm::vec3 force;
    bool useGravity;
};

class AddForceGain : public PhysicsFixture, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceGain, VelocityGainsForceTimesStepOverMassOnce) {
    const ForceCase& c = GetParam();
    SceneObject* ball = t->CreateObject("ball");
    auto* body = ball->AddComponent<Rigidbody>();
    body->mass = c.mass;
    body->useGravity = c.useGravity;
    ball->AddComponent<SphereCollider>();

    // The force is given once, so only the first step may use it.
    body->AddForce(c.force, ForceMode::Force);
    FixedSteps(1);
    glm::vec3 gravity = c.useGravity ? glm::vec3(0, PhysicsWorld::kGravity, 0) : glm::vec3(0.0f);
    // For mass 2.5 and force (3, 0, -4) the gain is (1.2, 0, -1.6) times the step. Gravity is
    // added after the division because it does not depend on mass.
    glm::vec3 expected = (c.force / c.mass + gravity) * Engine::kFixedStep;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(body->velocity()[axis], expected[axis], 1e-4f);

    FixedSteps(1);
    // The second step adds gravity alone; a force still acting would show up here as a second
    // gain.
    expected += gravity * Engine::kFixedStep;
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(body->velocity()[axis], expected[axis], 1e-4f);
}

// The rows cover unit mass, a mass that needs dividing, and a force combined with gravity.
INSTANTIATE_TEST_SUITE_P(Physics, AddForceGain,
                         ::testing::Values(ForceCase{1.0f, glm::vec3(10, 0, 0), false},
                                           ForceCase{2.5f, glm::vec3(3, 0, -4), false},
                                           ForceCase{0.5f, glm::vec3(0, 300, 0), true}));

TEST_F(PhysicsFixture, FrozenPositionAxisStaysAndKeepsNoSpeed) {
    SceneObject* ball = t->CreateObject("ball");
    ball->localPosition = glm::vec3(0, 5, 0);
    ball->AddComponent<SphereCollider>();
    auto* body = ball->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;

    t.StepSeconds(0.5);
    // Compared exactly, since a frozen axis must not creep at all under gravity.
    EXPECT_EQ(ball->position().y, 5.0f);
    body->SetVelocity(glm::vec3(1, 7, 0));
    // The frozen part of the velocity is dropped as soon as it is set, before any step runs.
    EXPECT_EQ(body->velocity(), glm::vec3(1, 0, 0));
    t.StepSeconds(0.5);
    EXPECT_EQ(ball->position().y, 5.0f);
    // 1 unit per second for 0.5 s gives about 0.5; the lower bound leaves room for where the steps
    // fall.
    EXPECT_GT(ball->position().x, 0.4f);

    // Freezing a falling body's height at run time stops it where it is.
    body->constraints = RigidbodyConstraints::None;
    t.StepSeconds(0.5);
    float falling = ball->position().y;
    EXPECT_LT(falling, 5.0f);
    body->constraints = RigidbodyConstraints::FreezePositionY;
    // The new constraint gets two frames to take effect before the height is read; that height
    // must then hold exactly.
    t.Step(2);
    float frozen = ball->position().y;
    EXPECT_EQ(body->velocity().y, 0.0f);
    t.StepSeconds(0.5);
    EXPECT_EQ(ball->position().y, frozen);
}

TEST_F(PhysicsFixture, KinematicBodyFollowsItsTransformAndSwitchesAtRunTime) {
    SceneObject* lift = Crate("lift", glm::vec3(0, 5, 0));
    auto* body = lift->GetComponent<Rigidbody>();
    body->isKinematic = true;

    t.StepSeconds(0.5);
    // A kinematic body ignores gravity, so it hangs where it was put.
    EXPECT_EQ(lift->position(), glm::vec3(0, 5, 0));
    // First the object is moved and the body must follow; below, the body is moved and the object
    // must follow.
    lift->SetPosition(glm::vec3(2, 5, 0));
    t.Step(2);
    EXPECT_EQ(body->position(), glm::vec3(2, 5, 0));
    body->MovePosition(glm::vec3(3, 6, 0));
    t.Step(2);
    EXPECT_EQ(lift->position(), glm::vec3(3, 6, 0));

    // Now dynamic, it falls from y = 6, so a height below 5.5 shows that gravity acts again.
    body->isKinematic = false;
    t.StepSeconds(0.5);
    EXPECT_LT(lift->position().y, 5.5f);

    body->isKinematic = true;
    t.Step(2);
    // Read two frames after the switch back, so the remaining fall is over and the height can be
    // compared exactly.
    float stopped = lift->position().y;
    t.StepSeconds(0.5);
    EXPECT_EQ(lift->position().y, stopped);
    EXPECT_EQ(lift->position().x, 3.0f);
}

TEST_F(PhysicsFixture, KinematicBodyPushesDynamicOnesButPassesStaticOnes) {
    Floor();
    // A post beside the crate's lane but in the wide pusher's way.
    auto* wallEars = Box("wall", glm::vec3(4, 1.0f, 1.2f), glm::vec3(0.4f))->AddComponent<Recorder>();
    SceneObject* crate = Crate("crate", glm::vec3(1.5f, 1.0f, 0));
    SceneObject* pusher = Crate("pusher", glm::vec3(0, 1.0f, 0));
    // The pusher reaches z = 1.5 and so sweeps over the post, which spans z = 1.0 to 1.4; the
    // crate reaches only z = 0.5 and goes past it.
    pusher->GetComponent<BoxCollider>()->size = glm::vec3(1, 1, 3);
    pusher->GetComponent<Rigidbody>()->isKinematic = true;
    auto* pusherEars = pusher->AddComponent<Recorder>();

    t.StepSeconds(0.5);
    // 120 moves of 0.05 carry the pusher 6 units, through the post at x = 4. The gap of 0.5 to the
    // crate closes after about ten frames.
    for (int frame = 0; frame < 120; ++frame) {
        pusher->Translate(glm::vec3(0.05f, 0, 0));
        t.Step();
    }
    // Two unit widths that touch have centres 1 apart; 0.9 allows for a slight overlap.
    EXPECT_GT(crate->position().x, pusher->position().x + 0.9f);
    EXPECT_GE(pusherEars->Count("enter crate"), 1);
    // A kinematic body and a static collider report nothing to each other, though these two
    // overlap and the pusher's underside lies on the floor.
    EXPECT_EQ(pusherEars->Count("enter wall"), 0);
    EXPECT_EQ(pusherEars->Count("enter floor"), 0);
    EXPECT_EQ(wallEars->Count("enter pusher"), 0);
}

TEST_F(PhysicsFixture, TriggerReportsEnterStayLeaveToBothSidesAndPushesNothing) {
    SceneObject* zone = Box("zone", glm::vec3(0.0f), glm::vec3(2.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    auto* zoneEars = zone->AddComponent<Recorder>();
    Box("post", glm::vec3(0, 0.8f, 0),
        glm::vec3(0.2f));  // static, off the ball's path: the zone never sees it
    SceneObject* ball = t->CreateObject("ball");
    ball->localPosition = glm::vec3(-3, 0, 0);
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    auto* body = ball->AddComponent<Rigidbody>();
    body->useGravity = false;
    auto* ballEars = ball->AddComponent<Recorder>();
    // The zone's faces are at x = -1 and 1. With radius 0.25 the ball touches after 1.75 / 4 =
    // 0.44 s and is clear after 4.25 / 4 = 1.06 s.
    body->SetVelocity(glm::vec3(4, 0, 0));
    t.Step();

    // The ball is inside from 0.44 s to 1.06 s.
    t.StepSeconds(0.5);
    EXPECT_EQ(zoneEars->Count("trigger-enter ball"), 1);
    EXPECT_EQ(ballEars->Count("trigger-enter zone"), 1);
    // Now 0.9 s in, still inside: stays have piled up and no exit has come. The next 0.5 s take
    // the ball out.
    t.StepSeconds(0.4);
    EXPECT_GT(zoneEars->Count("trigger-stay ball"), 5);
    EXPECT_GT(ballEars->Count("trigger-stay zone"), 5);
    EXPECT_EQ(zoneEars->Count("trigger-exit ball"), 0);
    t.StepSeconds(0.5);
    EXPECT_EQ(zoneEars->Count("trigger-exit ball"), 1);
    EXPECT_EQ(ballEars->Count("trigger-exit zone"), 1);
    // A collision would have changed the speed; passing through a trigger leaves it as it was.
    EXPECT_NEAR(body->velocity().x, 4.0f, 1e-4f);
    for (const auto& e : zoneEars->events) EXPECT_EQ(e.find("post"), std::string::npos) << e;
}

TEST_F(PhysicsFixture, IgnoredPairPassesThroughWhileOthersStillCollide) {
    auto* floorEars = Floor()->AddComponent<Recorder>();
    SceneObject* ghost = Crate("ghost", glm::vec3(-2, 1, 0));
    SceneObject* crate = Crate("crate", glm::vec3(2, 1, 0));
    auto* ghostEars = ghost->AddComponent<Recorder>();
    // Both crates start at their resting height, so the contact begins almost at once. It must
    // exist before the pair is ignored.
    t.StepSeconds(0.5);
    ASSERT_EQ(ghostEars->Count("enter floor"), 1);

    // Ignoring a pair that already touches ends its contact, which both sides hear as one exit.
    Physics::IgnoreCollision(*ghost->GetComponent<Collider>(),
                             *Engine::Current().Find("floor")->GetComponent<Collider>());
    t.StepSeconds(1.0);
    EXPECT_LT(ghost->position().y, -1.0f);
    // The other crate is the control: only the pair is ignored, not the floor as a whole.
    EXPECT_NEAR(crate->position().y, 1.0f, 0.02f);
    EXPECT_EQ(ghostEars->Count("exit floor"), 1);
    EXPECT_EQ(floorEars->Count("exit ghost"), 1);
    EXPECT_EQ(floorEars->Count("exit crate"), 0);
    // Still one: sinking through the floor must not start a new contact.
    EXPECT_EQ(ghostEars->Count("enter floor"), 1);
}

TEST_F(PhysicsFixture, DisabledColliderStopsHoldingBodiesUp) {
    SceneObject* floor = Floor();
    SceneObject* crate = Crate("crate", glm::vec3(0, 1, 0));
    t.StepSeconds(1.0);
    ASSERT_NEAR(crate->position().y, 1.0f, 0.02f);

    // The crate has come to rest, so this also checks that losing its support sets it moving
    // again.
    floor->GetComponent<Collider>()->SetEnabled(false);
    t.StepSeconds(0.5);
    EXPECT_LT(crate->position().y, 0.0f);
}

TEST_F(PhysicsFixture, BodyAsleepOnAMovedFloorWakesAndFalls) {
    SceneObject* floor = Floor();
    SceneObject* crate = Crate("crate", glm::vec3(0, 1, 0));
    t.StepSeconds(4.0);
    // The test means something only if the body really sleeps, so it stops here otherwise.
    ASSERT_TRUE(crate->GetComponent<Rigidbody>()->IsSleeping());

    // The floor's top is now at -3 + 0.5 = -2.5, so the crate comes to rest at -2.5 + 0.5 = -2.0.
    floor->SetPosition(glm::vec3(0, -3, 0));
    t.StepSeconds(1.0);
    EXPECT_NEAR(crate->position().y, -2.0f, 0.02f);
}

struct RestCase {
    const char* name;
    std::function<void(SceneObject&)> build;
    // Height of the object's origin, not of the collider's underside, which is why an offset
    // collider changes it.
    float restingHeight;
};

class RestingHeight : public PhysicsFixture, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestingHeight, ShapeSizeCenterAndScaleDecideWhereABodyRests) {
    Floor();
    SceneObject* thing = t->CreateObject("thing");
    thing->localPosition = glm::vec3(0, 4, 0);
    GetParam().build(*thing);
    // With rotation frozen a capsule cannot tip over, so the height depends on shape, size, centre
    // and scale alone.
    thing->AddComponent<Rigidbody>()->constraints = RigidbodyConstraints::FreezeRotation;
    t.StepSeconds(3.0);
    EXPECT_NEAR(thing->position().y, GetParam().restingHeight, 0.03f);
}

// Each height is the floor's top at 0.5 plus the distance from the shape's lowest point up to the
// origin: 0.5 + 0.25 = 0.75 for the small sphere, 0.5 + 1.0 = 1.5 for the standing capsule, and
// 0.5 + 0.5 = 1.0 once it lies along x.
INSTANTIATE_TEST_SUITE_P(
    Physics, RestingHeight,
    ::testing::Values(
        RestCase{"box", [](SceneObject& o) { o.AddComponent<BoxCollider>(); }, 1.0f},
        RestCase{"scaledBox",
                 [](SceneObject& o) {
                     // Doubling the unit box makes its half height 1, so it rests at 0.5 + 1 =
                     // 1.5.
                     o.localScale = glm::vec3(2.0f);
                     o.AddComponent<BoxCollider>();
                 },
                 1.5f},
        RestCase{"boxAboveItsOrigin",
                 [](SceneObject& o) { o.AddComponent<BoxCollider>()->center = glm::vec3(0, 0.5f, 0); }, 0.5f},
        RestCase{"sphere", [](SceneObject& o) { o.AddComponent<SphereCollider>()->radius = 0.25f; }, 0.75f},
        RestCase{"standingCapsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); }, 1.5f},
        RestCase{"lyingCapsule", [](SceneObject& o) { o.AddComponent<CapsuleCollider>()->direction = 0; },
                 1.0f},
        RestCase{"wheelOnAChild",
                 [](SceneObject& o) {
                     // The collider sits one unit below the origin on a child, so the body rests
                     // at 0.5 + 0.5 + 1 = 2.0. The lambda gets only the object, so it reaches the
                     // engine through Current().
                     SceneObject* wheel = Engine::Current().CreateObject("wheel", &o);
                     wheel->localPosition = glm::vec3(0, -1, 0);
                     wheel->AddComponent<SphereCollider>();
                 },
                 2.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsFixture, ChildColliderIsPartOfTheBodyAndItsObjectHearsContacts) {
    auto* floorEars = Floor()->AddComponent<Recorder>();
    SceneObject* cart = t->CreateObject("cart");
    cart->localPosition = glm::vec3(0, 3, 0);
    auto* body = cart->AddComponent<Rigidbody>();
    auto* cartEars = cart->AddComponent<Recorder>();
    SceneObject* wheel = t->CreateObject("wheel", cart);
    // The cart has no collider of its own; the wheel's joins the body found on its parent.
    wheel->AddComponent<SphereCollider>();
    auto* wheelEars = wheel->AddComponent<Recorder>();

    t.StepSeconds(2.0);
    ASSERT_EQ(body->colliders().size(), 1u);
    EXPECT_EQ(body->colliders()[0], wheel->GetComponent<Collider>());
    // The contact goes to the collider's object and also to the body's object, once each.
    EXPECT_EQ(wheelEars->Count("enter floor"), 1);
    EXPECT_EQ(cartEars->Count("enter floor"), 1);
    // The floor is told the name of the object with the collider, while the contact's rigidbody is
    // the one on the cart.
    EXPECT_EQ(floorEars->Count("enter wheel"), 1);
    EXPECT_EQ(floorEars->contacts.front().rigidbody, body);
    RaycastHit hit;
    // Cast straight down from 5 units above the cart; like a contact, the hit names the child's
    // collider and the parent's body.
    ASSERT_TRUE(Physics::Raycast(cart->position() + glm::vec3(0, 5, 0), glm::vec3(0, -1, 0), 10.0f,
                                 Physics::DefaultRaycastLayers, &hit));
    EXPECT_EQ(hit.collider, wheel->GetComponent<Collider>());
    EXPECT_EQ(hit.rigidbody, body);
}

TEST_F(PhysicsFixture, TemplateCopiesGetIndependentBodies) {
    Floor();
    // Built outside the engine, so its collider does not enter the world, which is checked below
    // after the copies are made.
    auto crateTemplate = SceneObject::Create("crate");
    crateTemplate->AddComponent<BoxCollider>();
    crateTemplate->AddComponent<Rigidbody>()->mass = 3.0f;

    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    SceneObject* left = t->Instantiate(*crateTemplate, glm::vec3(-2, 3, 0), glm::quat(1, 0, 0, 0));
    SceneObject* right = t->Instantiate(*crateTemplate, glm::vec3(2, 3, 0), glm::quat(1, 0, 0, 0));
    auto* leftBody = left->GetComponent<Rigidbody>();
    auto* rightBody = right->GetComponent<Rigidbody>();
    ASSERT_NE(leftBody, rightBody);
    EXPECT_EQ(rightBody->mass, 3.0f);
    EXPECT_FALSE(crateTemplate->GetComponent<Collider>()->inWorld());

    t.StepSeconds(2.0);
    EXPECT_NEAR(left->position().y, 1.0f, 0.02f);
    EXPECT_NEAR(right->position().y, 1.0f, 0.02f);
    // Only the right crate is thrown upwards; had the copies shared a body, the left one would
    // leave the floor too.
    rightBody->SetVelocity(glm::vec3(0, 5, 0));
    t.StepSeconds(0.2);
    EXPECT_GT(right->position().y, 1.5f);
    EXPECT_NEAR(left->position().y, 1.0f, 0.02f);
}

TEST_F(PhysicsFixture, DestroyingObjectsInsideContactCallbacksIsSafe) {
    SceneObject* floor = Floor();
    auto* floorEars = floor->AddComponent<Recorder>();
    // The floor destroys whatever lands on it except "self", which is left to destroy itself from
    // its own callback. That covers both the other side and the receiver going away during a
    // callback.
    floorEars->onCollisionEnter = [&](const Collision& c) {
        if (c.gameObject->name() != "self") t->DestroyImmediate(c.gameObject);
    };
    // Placed at resting height, so the three contacts come early and close together.
    Crate("first", glm::vec3(-2, 1, 0))->AddComponent<Recorder>();
    Crate("second", glm::vec3(2, 1, 0))->AddComponent<Recorder>();
    SceneObject* self = Crate("self", glm::vec3(0, 1, 0));
    self->AddComponent<Recorder>()->onCollisionEnter = [&](const Collision&) { t->DestroyImmediate(self); };

    t.StepSeconds(1.0);
    EXPECT_EQ(t->Find("first"), nullptr);
    EXPECT_EQ(t->Find("second"), nullptr);
    EXPECT_EQ(t->Find("self"), nullptr);
    // The floor heard each landing once and no ending: pairs of destroyed colliders end silently.
    EXPECT_EQ(floorEars->Count("enter first"), 1);
    EXPECT_EQ(floorEars->Count("enter second"), 1);
    EXPECT_EQ(floorEars->Count("enter self"), 1);
    EXPECT_EQ(
        floorEars->Count("exit first") + floorEars->Count("exit second") + floorEars->Count("exit self"), 0);
    // The floor's hook is still set, so a new crate vanishing on landing shows that the world goes
    // on simulating and reporting.
    Crate("later", glm::vec3(0, 1, 0));
    t.StepSeconds(0.5);
    EXPECT_EQ(t->Find("later"), nullptr);
}

// One ray along +x. The distance runs from the origin to the near face of the expected box, and is
// not used when no hit is expected.
struct RayCase {
    const char* name;
    glm::vec3 origin;
    float maxDistance;
    int layerMask;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
    float distance;
};

class RaycastCases : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {
protected:
    // Four boxes in line, with near faces at x = 1.4, 1.9, 2.5 and 5.5. The first is a trigger and
    // the next two are on layers of their own, so each filter setting uncovers a different one.
    void SetUp() override {
        Box("haze", glm::vec3(1.5f, 0, 0), glm::vec3(0.2f))->GetComponent<Collider>()->isTrigger = true;
        Box("veil", glm::vec3(2.0f, 0, 0), glm::vec3(0.2f))->layer = LayerMask::NameToLayer("Ignore Raycast");
        Box("near", glm::vec3(3, 0, 0))->layer = LayerMask::NameToLayer("Water");
        Box("far", glm::vec3(6, 0, 0));
    }
};

TEST_P(RaycastCases, FindsTheClosestColliderAllowed) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must come out in world units, not in
    // multiples of the direction.
    bool found =
        Physics::Raycast(c.origin, glm::vec3(2, 0, 0), c.maxDistance, c.layerMask, &hit, c.hitTriggers);
    if (!c.expected) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.gameObject->name(), c.expected);
    EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The ray runs along x, so the hit point must agree with the reported distance.
    EXPECT_NEAR(hit.point.x, c.origin.x + c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
}

// The distances follow from the near faces: 5.5 + 1000 = 1005.5 for the endless ray, and 5.5 - 3 =
// 2.5 for the one starting inside "near". The short ray ends at 2.0, before the face at 2.5; the
// closer boxes are filtered out.
INSTANTIATE_TEST_SUITE_P(
    Physics, RaycastCases,
    ::testing::Values(
        RayCase{"closestSkippingTriggerAndIgnoreRaycast", glm::vec3(0.0f), 100.0f,
                Physics::DefaultRaycastLayers, false, "near", 2.5f},
        RayCase{"triggersWhenAsked", glm::vec3(0.0f), 100.0f, Physics::DefaultRaycastLayers, true, "haze",
                1.4f},
        RayCase{"allLayersIncludeIgnoreRaycast", glm::vec3(0.0f), 100.0f, Physics::AllLayers, false, "veil",
                1.9f},
        RayCase{"maskLeavesOutWater", glm::vec3(0.0f), 100.0f, LayerMask::GetMask({"Default"}), false, "far",
                5.5f},
        RayCase{"unlimitedLength", glm::vec3(-1000.0f, 0, 0), std::numeric_limits<float>::infinity(),
                LayerMask::GetMask({"Default"}), false, "far", 1005.5f},
        RayCase{"tooShort", glm::vec3(0.0f), 2.0f, Physics::DefaultRaycastLayers, false, nullptr, 0.0f},
        RayCase{"startingInsideIgnoresThatCollider", glm::vec3(3, 0, 0), 100.0f,
                Physics::DefaultRaycastLayers, false, "far", 2.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// The three boxes one unit from the centre have faces at 0.5, inside the radius of 1; "far" begins
// at 4.5.
TEST_F(PhysicsFixture, OverlapSphereListsSolidCollidersInTheMask) {
    Box("near", glm::vec3(1, 0, 0));
    Box("wet", glm::vec3(-1, 0, 0))->layer = LayerMask::NameToLayer("Water");
    Box("zone", glm::vec3(0, 1, 0))->GetComponent<Collider>()->isTrigger = true;
    Box("far", glm::vec3(5, 0, 0));

    // Turns the result into names; the comparisons are exact, so order counts as well as
    // membership.
    auto names = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (auto* c : colliders) out.push_back(c->gameObject()->name());
        return out;
    };
    EXPECT_EQ(names(Physics::OverlapSphere(glm::vec3(0.0f), 1.0f)),
              (std::vector<std::string>{"near", "wet"}));
    EXPECT_EQ(names(Physics::OverlapSphere(glm::vec3(0.0f), 1.0f, LayerMask::GetMask({"Default"}))),
              (std::vector<std::string>{"near"}));
    // Widening the layers alone would not bring in "zone"; the last argument asks for triggers.
    EXPECT_EQ(names(Physics::OverlapSphere(glm::vec3(0.0f), 1.0f, Physics::AllLayers, true)),
              (std::vector<std::string>{"near", "wet", "zone"}));
}

TEST_F(PhysicsFixture, WorldAttachedLaterTakesInWhatIsAlreadyLive) {
    // Takes away the world the fixture attached, so the objects below are created with none
    // present.
    physics.reset();
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    Floor();
    SceneObject* crate = Crate("crate", glm::vec3(0, 3, 0));
    t.StepSeconds(0.5);
    // With no world nothing applies gravity, so the crate has not moved at all.
    EXPECT_EQ(crate->position().y, 3.0f);

    // Attaching picks up colliders and bodies that are already live; the crate then falls and
    // lands as usual.
    physics = PhysicsWorld::Attach(t.engine());
    t.StepSeconds(2.0);
    EXPECT_NEAR(crate->position().y, 1.0f, 0.02f);
}

// Name lookup is case-sensitive and gives -1 for an unknown name, while an unnamed layer gives an
// empty string. GetMask leaves unknown names out, so the last mask is 1 + 16 = 17.
TEST(PhysicsLayers, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Hidden"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("RedavIvo"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("water"), -1);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "nonsense"}), (1 << 0) | (1 << 4));
}

}  // namespace
}  // namespace grue
