/*
 * Checks that a timeline fires its signals, poses an animated object and hands camera shots to a
 * camera brain, and that a touch reaches a collider in the scene. The tests mostly pass time by
 * hand: Evaluate moves the director or the brain on by the seconds it is given, without a whole
 * frame around it. The director is evaluated before the brain, because the brain then takes the
 * shot the timeline has just named. Signals and taps both end up in one Listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/ScreenRay.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelineDirector.h"
#include "platform/ui/TapTarget.h"
#include "platform/ui/UISystem.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

class Listener : public Cloneable<Listener> {
public:
    // Kept as a list and not as counters, so that a test can check the order of the calls as well
    // as their number.
    std::vector<std::string> heard;
    void Cue() { heard.push_back("cue"); }
    void Stop() { heard.push_back("stop"); }
    void Tapped() { heard.push_back("tap"); }
};

// Signals "cue" at 0 and 1 s, "stop" at 2 s; a camera shot "Close" from 0.5 to 1.5 s; a clip that
// moves "Look" up from 0 to 1 over its second, between 1 and 2 s. The timeline ends at 3 s.
std::shared_ptr<TimelineAsset> MakeAsset() {
    auto move = std::make_shared<AnimationClip>();
    move->length = 1.0f;
    move->tracks.push_back({"Look", AnimatedProperty::Position, {}, {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}}});
    auto asset = std::make_shared<TimelineAsset>();
    asset->tracks.push_back({"Signals",
                             TrackKind::Signal,
                             false,
                             {{0.0f, 0.0f, nullptr, nullptr, "cue"},
                              {1.0f, 0.0f, nullptr, nullptr, "cue"},
                              {2.0f, 0.0f, nullptr, nullptr, "stop"}}});
    asset->tracks.push_back({"Shots", TrackKind::Camera, false, {{0.5f, 1.0f, nullptr, nullptr, "Close"}}});
    // The slot lasts 2 s although the clip itself is 1 s long, and the slot sets the end: 1 + 2 =
    // 3 s. The last signal, at 2 s, therefore comes while the timeline still runs.
    asset->tracks.push_back({"Moves", TrackKind::Animation, false, {{1.0f, 2.0f, move, nullptr, ""}}});
    return asset;
}

struct TimelineFixture : ::testing::Test {
    // Has to stay the first member: members are built in declaration order, and the initialisers
    // below create their objects through this engine and then add components to them.
    testing::TestEngine t;
    SceneObject* root = t->CreateObject("Stage");
    TimelineDirector* director = root->AddComponent<TimelineDirector>();
    Listener* listener = root->AddComponent<Listener>();
    SignalReceiver* receiver = root->AddComponent<SignalReceiver>();
    SceneObject* actor = t->CreateObject("Actor");
    // The name must equal the track name "Look" in the clip, which refers to its object by name
    // and holds no pointer to it.
    SceneObject* look = t->CreateObject("Look", actor);
    Animator* animator = actor->AddComponent<Animator>();
    std::vector<std::string> notices;

    void SetUp() override {
        // Each test gets a new asset, so tracks muted in one test do not stay muted in the next.
        // The names bound below must equal the track names in MakeAsset.
        director->playableAsset = MakeAsset();
        receiver->Bind("cue", listener, &Listener::Cue);
        receiver->Bind("stop", listener, &Listener::Stop);
        director->SetBinding("Signals", receiver);
        director->SetBinding("Moves", animator);
        director->played.Subscribe([this] { notices.push_back("played"); });
        director->stopped.Subscribe([this] { notices.push_back("stopped"); });
    }
};

TEST_F(TimelineFixture, PlaysFromZeroFiresEachSignalOnceAcrossLongFramesAndStopsAtItsEnd) {
    director->Play();
    EXPECT_EQ(listener->heard, std::vector<std::string>({"cue"})) << "a clip at 0 acts as Play starts";
    director->Evaluate(0.999f);
    EXPECT_EQ(listener->heard.size(), 1u);
    // One long frame over both later signals: each fires once, in time order.
    director->Evaluate(1.5f);
    EXPECT_EQ(listener->heard, std::vector<std::string>({"cue", "cue", "stop"}));
    // The time is now 0.999 + 1.5 + 0.1 = 2.599 s. The signals already passed stay silent, and the
    // animation slot up to 3 s keeps the timeline playing until the next call takes it to 3.599 s.
    director->Evaluate(0.1f);
    EXPECT_EQ(listener->heard.size(), 3u);
    EXPECT_TRUE(director->playing());
    director->Evaluate(1.0f);
    EXPECT_FALSE(director->playing()) << "past its last clip's end";
    EXPECT_EQ(notices, std::vector<std::string>({"played", "stopped"}));

    // Played again: from 0, and the signals come again.
    director->Play();
    EXPECT_FLOAT_EQ(director->time(), 0.0f);
    EXPECT_EQ(listener->heard.size(), 4u);
}

TEST_F(TimelineFixture, AnAnimationTrackPosesAfterTheAnimatorsAndAMutedTrackDoesNothing) {
    director->Play();
    t.Step();  // the first frame plays the clip's time 1/60 s in
    // Subtracting the time already played lands on exactly 1.5 s, half a second into the slot that
    // starts at 1 s, where the clip has "Look" at a height of 0.5.
    director->Evaluate(1.5f - director->time());
    director->LateUpdate();
    EXPECT_NEAR(look->localPosition.y, 0.5f, 1e-4f);

    director->playableAsset->FindTrack("Moves")->muted = true;
    director->playableAsset->FindTrack("Signals")->muted = true;
    // Clears the pose left by the first half of the test; otherwise the last check could not tell
    // an old pose from a new one.
    look->localPosition = glm::vec3(0.0f);
    // Counted before Play, because an unmuted track would already fire its cue at 0 inside that
    // call.
    const std::size_t heard = listener->heard.size();
    director->Play();
    director->Evaluate(1.9f);
    director->LateUpdate();
    EXPECT_EQ(look->localPosition, glm::vec3(0.0f));
    EXPECT_EQ(listener->heard.size(), heard);
}

// Two shots: "Wide" (priority 10) behind the stage and "Close" (priority 0) beside it.
struct CameraFixture : TimelineFixture {
    SceneObject* cameraObject = t->CreateObject("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    CameraBrain* brain = cameraObject->AddComponent<CameraBrain>();
    // Shot runs here as a member initialiser and uses the engine and the actor. Both belong to the
    // base fixture, which is complete by then, but SetUp has not run yet.
    VirtualCamera* wide = Shot("Wide", 10, {0, 5, -10}, 50.0f);
    VirtualCamera* close = Shot("Close", 0, {2, 1, -2}, 20.0f);

    VirtualCamera* Shot(const char* name, int priority, glm::vec3 at, float fov) {
        SceneObject* o = t->CreateObject(name);
        o->localPosition = at;
        auto* v = o->AddComponent<VirtualCamera>();
        v->priority = priority;
        v->fieldOfView = fov;
        v->lookAt = Ref<SceneObject>(actor);
        return v;
    }
};

TEST_F(CameraFixture, TheBrainTakesTheFirstShotAtOnceAndBlendsToTheOneTheTimelineNames) {
    // With a blend of one second, the seconds passed to the brain below read directly as fractions
    // of the blend.
    brain->blendSec = 1.0f;
    director->SetBinding("Shots", brain);
    brain->Evaluate(0.0f);
    EXPECT_EQ(brain->liveCamera(), wide) << "the highest priority";
    EXPECT_EQ(cameraObject->position(), glm::vec3(0, 5, -10));
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    glm::vec3 toActor = glm::normalize(actor->position() - cameraObject->position());
    EXPECT_NEAR(glm::dot(cameraObject->forward(), toActor), 1.0f, 1e-5f) << "looking at its target";

    director->Play();
    director->Evaluate(0.6f);
    // A step of zero seconds lets the brain change shots without moving along the blend, so the
    // new live camera and the old position can be checked together.
    brain->Evaluate(0.0f);
    EXPECT_EQ(brain->liveCamera(), close) << "named by the timeline over the priorities";
    EXPECT_EQ(cameraObject->position(), glm::vec3(0, 5, -10)) << "the blend starts where the camera stands";
    brain->Evaluate(0.5f);
    // Eased in and out: halfway in time is halfway on the way.
    EXPECT_NEAR(cameraObject->position().x, 1.0f, 1e-4f);
    // Halfway between the two shots' fields of view: (50 + 20) / 2 = 35.
    EXPECT_NEAR(camera->fieldOfView, 35.0f, 1e-3f);
    brain->Evaluate(0.25f);
    EXPECT_GT(cameraObject->position().x, 1.0f + 0.25f * 0.5f) << "faster than a straight line in the middle";
    brain->Evaluate(0.25f);
    EXPECT_EQ(cameraObject->position(), glm::vec3(2, 1, -2));
    EXPECT_FALSE(brain->blending());

    director->Stop();
    brain->Evaluate(0.0f);
    EXPECT_EQ(brain->liveCamera(), wide) << "the shot goes back to the priorities once the timeline stops";
}

TEST_F(CameraFixture, ATouchNoWidgetTakesTapsTheColliderUnderIt) {
    auto physics = PhysicsWorld::Attach(t.engine());
    UISystem ui(t.engine());
    cameraObject->tag = Camera::kMainCameraTag;
    // Same height as the actor and ten units behind it, so the actor projects to the middle of the
    // screen and the ray back through that point runs along +z.
    cameraObject->localPosition = {0, 1, -10};
    actor->localPosition = {0, 1, 0};
    actor->AddComponent<BoxCollider>()->size = glm::vec3(1.0f);
    auto* tap = actor->AddComponent<TapTarget>();
    tap->onClick.AddListener(listener, &Listener::Tapped);
    glm::vec2 screen(static_cast<float>(t->screenWidth()), static_cast<float>(t->screenHeight()));
    glm::vec2 onActor = *WorldToScreenPoint(*camera, actor->position(), screen);
    EXPECT_NEAR(onActor.x, screen.x * 0.5f, 1.0f);
    Ray ray = ScreenPointToRay(*camera, onActor, screen);
    EXPECT_NEAR(glm::dot(ray.direction, glm::vec3(0, 0, 1)), 1.0f, 1e-5f);

    // Down and up are sent in separate frames, so the UI sees the press before the release.
    auto touch = [&](glm::vec2 from, glm::vec2 to) {
        t->input().FingerDown(0, from);
        t.Step();
        t->input().FingerUp(0, to);
        t.Step();
    };
    touch(onActor, onActor);
    EXPECT_EQ(listener->heard, std::vector<std::string>({"tap"}));
    touch(onActor + glm::vec2(400.0f, 0.0f), onActor + glm::vec2(400.0f, 0.0f));
    // The finger starts on the actor but lifts 200 pixels away, so the press alone would have been
    // a hit; the distance is what rules it out.
    touch(onActor, onActor + glm::vec2(0.0f, 200.0f));
    EXPECT_EQ(listener->heard.size(), 1u) << "a miss and a swipe tap nothing";
}

}  // namespace
}  // namespace grue
