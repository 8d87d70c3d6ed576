/*
 * Drives tweens frame by frame and checks where they leave their objects, when their callbacks run
 * and how they end: by finishing, by being killed or with their target. Most tests start a tween
 * on one object and call Run, which updates the tween manager alone, so no component code or other
 * frame phase interferes. A tween handle can outlive the tween, and the manager's count shows
 * whether a finished one is really gone. Easing values, the curve behind path tweens and the
 * seeded shake are checked on their own as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Compares component by component, so a failure shows which axis is off. The reported line is the
// one in here, which is why loops over cases add a SCOPED_TRACE.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Signed turn from one heading to the next, in degrees within (-180, 180].
float YawStep(float from, float to) {
    // Adding 540 keeps the dividend positive for headings between 0 and 360, since fmod keeps its
    // sign. From 350 to 10: -340 + 540 = 200, less 180 gives a step of 20. From 10 to 350: 880
    // leaves 160, which gives -20.
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    // Exactly half a turn comes out of the line above as -180; it is reported as 180 so that the
    // range has one value for it.
    return d == -180.0f ? 180.0f : d;
}

struct Tweens : ::testing::Test {
    testing::TestEngine t;
    SceneObject* obj = nullptr;

    void SetUp() override { obj = t->CreateObject("obj"); }

    // The tween phase alone, frame after frame, for the given time.
    void Run(double seconds, const std::function<void()>& eachFrame = {}) {
        // Rounded and not cut off, because a product that lands a hair below a whole number would
        // otherwise lose a frame and leave the tween just short of its end.
        int frames = static_cast<int>(std::lround(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            t->tweens().Update(kFrame);
            if (eachFrame) eachFrame();
        }
    }
};

TEST_F(Tweens, CompletionCallbackFiresOnceAtTheEndValue) {
    int calls = 0;
    float xAtCallback = 0.0f;
    auto tween = Tween::MoveX(obj, 3.0f, 0.5f)->SetEase(Ease::Linear)->OnComplete([&] {
        ++calls;
        xAtCallback = obj->position().x;
    });

    Run(0.25);
    EXPECT_NEAR(obj->position().x, 1.5f, 1e-4f);
    EXPECT_TRUE(tween->IsActive());
    Run(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(xAtCallback, 3.0f);
    EXPECT_FALSE(tween->IsActive());
    // The finished tween has left the manager although the test still holds its handle. The extra
    // second that follows shows that nothing calls back again.
    EXPECT_EQ(t->tweens().count(), 0u);
    Run(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tweens, DefaultEaseIsOutQuad) {
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
    Tween::MoveX(obj, 4.0f, 1.0f);
    Run(0.5);
    EXPECT_NEAR(obj->position().x, 3.0f, 1e-3f);  // 4 × (1 − 0.5²)
}

TEST(Ease, KnownValuesOfTheTable) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out and bounce rows come in mirrored pairs. InOutQuart at 0.25 is 8 × 0.25⁴ =
    // 0.03125, and at 0.75 it is 1 - 0.03125 = 0.96875; InBounce at 0.5 is 1 - 0.765625 =
    // 0.234375.
    for (const Case& c : std::vector<Case>{
             {Ease::Linear, 0.3f, 0.3f},
             {Ease::InQuad, 0.5f, 0.25f},
             {Ease::OutCubic, 0.5f, 0.875f},
             {Ease::InOutQuart, 0.25f, 0.03125f},
             {Ease::InOutQuart, 0.75f, 0.96875f},
             {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
             {Ease::OutExpo, 0.5f, 0.96875f},
             {Ease::InBack, 0.5f, -0.0876975f},  // Back pulls back before it goes
             {Ease::InElastic, 0.5f, -0.015625f},
             {Ease::OutBounce, 0.5f, 0.765625f},
             {Ease::InBounce, 0.5f, 0.234375f},
             {Ease::OutElastic, 1.0f, 1.0f},
             {Ease::InExpo, 0.0f, 0.0f},
         }) {
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST_F(Tweens, EachKindEndsExactlyAtItsEndValueAndLeavesTheRestAlone) {
    SceneObject* parent = t->CreateObject("parent");
    parent->localPosition = {10, 0, 0};
    parent->SetEulerAngles({0, 90, 0});
    // A parent that is both moved and turned makes world and local values differ. Turned 90
    // degrees about y, the local (1, 2, 3) becomes the offset (3, 2, -1), so the object stands at
    // (13, 2, -1) in the world, and MoveY must keep that x and z.
    obj->SetParent(parent, false);
    obj->localPosition = {1, 2, 3};

    struct Case {
        std::string name;
        std::function<void()> start;
        std::function<void()> check;
    };
    std::vector<Case> cases{
        {"Move",
         [&] {
             Tween::Move(obj, {4, 5, 6}, 0.5f);
         },
         [&] {
             ExpectNear(obj->position(), {4, 5, 6});
         }},
        {"MoveY", [&] { Tween::MoveY(obj, 7, 0.5f); },
         [&] {
             ExpectNear(obj->position(), {13, 7, -1});
         }},  // world x and z stay
        {"LocalMove",
         [&] {
             Tween::LocalMove(obj, {4, 5, 6}, 0.5f);
         },
         [&] {
             ExpectNear(obj->localPosition, {4, 5, 6});
         }},
        {"LocalMoveZ", [&] { Tween::LocalMoveZ(obj, -2, 0.5f); },
         [&] {
             ExpectNear(obj->localPosition, {1, 2, -2});
         }},
        {"Scale",
         [&] {
             Tween::Scale(obj, {2, 0.5f, 2}, 0.5f);
         },
         [&] {
             ExpectNear(obj->localScale, {2, 0.5f, 2});
         }},
        {"Rotate",
         [&] {
             Tween::Rotate(obj, {90, 270, 0}, 0.5f);
         },
         [&] {
             // Pitched by 90 degrees, heading and roll turn about the same line, so several angle
             // triples describe this rotation. The check relies on the one with a roll of 0 being
             // read back, and allows more error than for positions.
             ExpectNear(obj->eulerAngles(), {90, 270, 0}, 1e-2f);
         }},
        {"LocalRotate",
         [&] {
             Tween::LocalRotate(obj, {0, 180, 0}, 0.5f);
         },
         [&] {
             ExpectNear(obj->localEulerAngles(), {0, 180, 0}, 1e-2f);
         }},
        {"To",
         [&] {
             Tween::To(
                 obj, [&] { return obj->localScale.x; }, [&](float v) { obj->localScale.x = v; }, 3, 0.5f);
         },
         [&] { EXPECT_FLOAT_EQ(obj->localScale.x, 3.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same pose, so none depends on what an earlier one left
        // behind.
        obj->localPosition = {1, 2, 3};
        obj->localRotation = glm::quat(1, 0, 0, 0);
        obj->localScale = glm::vec3(1);
        c.start();
        Run(0.5);
        // A tween still running here would go on changing the object during the next case.
        EXPECT_EQ(t->tweens().count(), 0u);
        c.check();
    }
}

TEST_F(Tweens, KillWithoutCompleteLeavesTheValueMidwayAndCallsNothing) {
    bool called = false;
    auto tween = Tween::MoveX(obj, 2.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { called = true; });
    Run(0.5);
    tween->Kill();
    Run(1.0);
    // Half of the way to 2, where the kill at 0.5 s left it; the second that ran afterwards must
    // not move it.
    EXPECT_NEAR(obj->position().x, 1.0f, 1e-4f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(t->tweens().count(), 0u);
}

TEST_F(Tweens, KillWithCompleteJumpsToTheEndAndCallsBack) {
    int calls = 0;
    auto tween = Tween::MoveX(obj, 2.0f, 1.0f)->OnComplete([&] { ++calls; });
    Run(0.2);
    tween->Kill(true);
    // Checked before any further update: the jump to the end and the callback both happen inside
    // Kill itself.
    EXPECT_FLOAT_EQ(obj->position().x, 2.0f);
    EXPECT_EQ(calls, 1);
    // Killing an ended tween again must do nothing, or the callback would run twice.
    tween->Kill(true);
    Run(1.0);
    EXPECT_EQ(calls, 1);

    // Before its first frame too: a relative move still starts from where the object is.
    obj->localPosition = {5, 0, 0};
    Tween::MoveX(obj, 1.0f, 1.0f)->SetRelative()->Kill(true);
    EXPECT_FLOAT_EQ(obj->position().x, 6.0f);
}

TEST_F(Tweens, KillByTargetEndsOnlyThatObjectsTweens) {
    SceneObject* other = t->CreateObject("other");
    int calls = 0;
    auto a = Tween::MoveX(obj, 1.0f, 1.0f)->OnComplete([&] { ++calls; });
    auto b = Tween::Scale(obj, glm::vec3(2), 1.0f)->OnComplete([&] { ++calls; });
    auto c = Tween::MoveX(other, 1.0f, 1.0f);
    // Ends both tweens of this object, whatever they change, and completes them, so both callbacks
    // count. The tween on the other object is the one left in the manager.
    Tween::Kill(obj, true);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(obj->localScale.y, 2.0f);
    EXPECT_FALSE(a->IsActive());
    EXPECT_FALSE(b->IsActive());
    EXPECT_TRUE(c->IsActive());
    EXPECT_EQ(t->tweens().count(), 1u);
}

TEST_F(Tweens, DestroyedTargetEndsSilently) {
    bool called = false;
    auto tween = Tween::MoveX(obj, 2.0f, 0.5f)->OnComplete([&] { called = true; });
    Run(0.1);
    t->DestroyImmediate(obj);
    EXPECT_FALSE(tween->IsActive());
    // The handle is still valid but its target is gone. Completing it now must neither write to
    // the object nor call back.
    tween->Kill(true);
    Run(1.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(t->tweens().count(), 0u);
}

TEST_F(Tweens, ValueTweenWithoutTargetRunsAndOneWithATargetEndsWithIt) {
    float alpha = 0.0f;
    float bound = 0.0f;
    // The getters and setters capture the local floats by reference, so both floats have to
    // outlive the tweens that use them.
    Tween::To(
        nullptr, [&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.5f);
    Tween::To(
        obj, [&] { return bound; }, [&](float v) { bound = v; }, 1.0f, 0.5f);
    Run(0.1);
    float boundBefore = bound;
    t->DestroyImmediate(obj);
    // With the 0.1 s before, this makes up the full 0.5 s. The tween without a target reaches 1,
    // while the other keeps the value it had when its object was destroyed.
    Run(0.4);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_FLOAT_EQ(bound, boundBefore);
}

TEST_F(Tweens, ThrowingCallbackIsLoggedAndTheTweenStillEnds) {
    LogCapture capture;
    auto failing =
        Tween::MoveX(obj, 1.0f, 0.1f)->OnComplete([] { throw std::runtime_error("No pattern hit"); });
    // Lasts beyond the failing tween, so its arrival at the end shows that the exception did not
    // stop the updates of the others.
    auto other = Tween::MoveZ(obj, 1.0f, 0.2f);
    Run(0.2);
    EXPECT_TRUE(capture.Contains("No pattern hit"));
    EXPECT_FALSE(failing->IsActive());
    EXPECT_FLOAT_EQ(obj->position().z, 1.0f);
}

TEST_F(Tweens, CallbacksCanBeReplacedAndCanStartTheNextTween) {
    std::vector<std::string> order;
    TweenPtr second;
    auto first = Tween::MoveX(obj, 1.0f, 0.5f)->OnComplete([&] { order.push_back("replaced"); });
    Run(0.25);
    // Set while the tween is running: this callback takes the place of the earlier one and is not
    // added to it, so "replaced" must not turn up in the list.
    first->OnComplete([&] {
        order.push_back("first");
        second = Tween::MoveX(obj, 0.0f, 0.5f)->OnComplete([&] { order.push_back("second"); });
    });
    Run(0.25);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->IsActive());
    // Started from a callback during the tween phase: it takes its first step next frame.
    EXPECT_FLOAT_EQ(obj->position().x, 1.0f);
    Run(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FLOAT_EQ(obj->position().x, 0.0f);
}

TEST_F(Tweens, DelayWaitsThenStartsFromWhereTheObjectIsThen) {
    auto tween = Tween::MoveX(obj, 2.0f, 0.5f)->SetDelay(0.5f)->SetEase(Ease::Linear);
    EXPECT_TRUE(tween->IsActive());
    EXPECT_FALSE(tween->IsPlaying());
    Run(0.25);
    obj->localPosition.x = 1.0f;  // moved by something else during the delay
    Run(0.25);
    EXPECT_TRUE(tween->IsPlaying());
    EXPECT_FLOAT_EQ(obj->position().x, 1.0f);
    Run(0.25);
    // Halfway from 1 to 2. Had the start been read when the tween was created, the object would be
    // halfway from 0 to 2, at 1.0.
    EXPECT_NEAR(obj->position().x, 1.5f, 1e-4f);
    Run(0.25);
    EXPECT_FLOAT_EQ(obj->position().x, 2.0f);
}

TEST_F(Tweens, RelativeMoveGoesByTheOffset) {
    obj->localPosition = {1, 0, 0};
    Tween::MoveX(obj, -0.12f, 0.5f)->SetRelative();
    Run(0.5);
    EXPECT_NEAR(obj->position().x, 0.88f, 1e-6f);
}

struct Starter : Cloneable<Starter> {
    // Without this flag each Update would start another tween, and the count at the end of the
    // test would not drop to zero.
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        Tween::MoveX(gameObject(), 30.0f, 0.5f)->SetEase(Ease::Linear);
    }
};

TEST_F(Tweens, StartedInUpdateTheTweenStepsInThatSameFrame) {
    t.Step();  // the first frame has no length
    obj->AddComponent<Starter>();
    t.Step();  // Start and Update start the tween; the tween phase moves it
    // 30 units in 0.5 s are 30 frames of one unit each, so x is 1 after one frame, and the 29
    // steps below complete the way.
    EXPECT_NEAR(obj->position().x, 1.0f, 1e-4f);
    t.Step(29);
    EXPECT_FLOAT_EQ(obj->position().x, 30.0f);
    EXPECT_EQ(t->tweens().count(), 0u);
}

TEST_F(Tweens, BeyondThreeSixtyTurnsThroughEveryAngleWhileFastTakesTheShortWay) {
    struct Case {
        RotateMode mode;
        glm::vec3 by;
        float turnedAtHalf;
        float turnedAtEnd;
    };
    for (const Case& c : std::vector<Case>{
             {RotateMode::FastBeyond360, {0, 720, 0}, 360.0f, 720.0f},
             {RotateMode::WorldAxisAdd, {0, 720, 0}, 360.0f, 720.0f},
             {RotateMode::Fast, {0, 270, 0}, -45.0f, -90.0f},
         }) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        obj->SetEulerAngles({0, 30, 0});
        Tween::Rotate(obj, c.by, 2.0f, c.mode)->SetRelative()->SetEase(Ease::Linear);
        // The heading wraps at 360, so two full turns end at the same 30 degrees they began with.
        // The turn is therefore summed up frame by frame. 720 degrees over 120 frames are 6 per
        // frame, far below the 180 at which YawStep could mistake the direction.
        float turned = 0.0f;
        float last = obj->eulerAngles().y;
        auto track = [&] {
            float now = obj->eulerAngles().y;
            turned += YawStep(last, now);
            last = now;
        };
        Run(1.0, track);
        // In Fast mode 270 degrees one way are covered as 90 the other way, so the sum is
        // negative: -45 after the first second and -90 at the end.
        EXPECT_NEAR(turned, c.turnedAtHalf, 0.05f);
        Run(1.0, track);
        EXPECT_NEAR(turned, c.turnedAtEnd, 0.05f);
    }
}

TEST_F(Tweens, AdditiveRotationsTurnAboutWorldOrOwnAxes) {
    struct Case {
        RotateMode mode;
        glm::vec3 forward;
    };
    // Facing +x; a quarter turn about x keeps the facing about the world axis, and pitches it down
    // about the object's own.
    for (const Case& c :
         std::vector<Case>{{RotateMode::WorldAxisAdd, {1, 0, 0}}, {RotateMode::LocalAxisAdd, {0, -1, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        obj->SetEulerAngles({0, 90, 0});
        // There is no SetRelative here: in these two modes the angles are already a turn added to
        // the current rotation.
        Tween::Rotate(obj, {90, 0, 0}, 0.5f, c.mode);
        Run(0.5);
        ExpectNear(obj->forward(), c.forward);
    }
}

TEST_F(Tweens, LookAtTurnsTowardsThePoint) {
    obj->localPosition = {1, 0, 1};
    Tween::LookAt(obj, {1, 3, 5}, 1.5f);
    Run(0.75);
    // The offset from (1, 0, 1) to (1, 3, 5), in the same direction as the one looked along at the
    // end.
    glm::vec3 toPoint = glm::normalize(glm::vec3(0, 3, 4));
    float halfway = glm::dot(obj->forward(), toPoint);
    // The object starts out facing +z, whose dot product with (0, 0.6, 0.8) is 0.8. More than that
    // means it has begun to turn, and less than 0.999 that it has not arrived yet.
    EXPECT_GT(halfway, 0.8f);
    EXPECT_LT(halfway, 0.999f);
    Run(0.75);
    ExpectNear(obj->forward(), toPoint);
}

TEST(CatmullRomPathTest, PassesThroughItsPointsAtAnEvenSpeed) {
    std::vector<glm::vec3> points{{0, 0, 0}, {2, 0, 1}, {4, 1, 1}, {4, 1, 4}, {1, 0, 6}};
    CatmullRomPath path(points, 10);
    ExpectNear(path.PointAt(0.0f), points.front());
    ExpectNear(path.PointAt(1.0f), points.back());
    // The straight lines between the points add up to about 11.2 units, so the 10001 samples lie
    // roughly a thousandth apart, and a curve through a point has a sample within the tolerance.
    for (const glm::vec3& p : points) {
        float nearest = 1e9f;
        for (int i = 0; i <= 10000; ++i)
            nearest = std::min(nearest, glm::distance(path.PointAt(i / 10000.0f), p));
        EXPECT_LT(nearest, 2e-3f);
    }
    // Equal steps of fraction cover equal lengths of curve.
    constexpr int kSteps = 50;
    float step = path.length() / kSteps;
    for (int i = 0; i < kSteps; ++i) {
        float d = glm::distance(path.PointAt(i / float(kSteps)), path.PointAt((i + 1) / float(kSteps)));
        // The distance is measured straight across each step, which is slightly shorter than the
        // curve itself in a bend, hence the five percent.
        EXPECT_NEAR(d, step, 0.05f * step) << "step " << i;
    }
}

TEST_F(Tweens, PathWithLookAheadAndLockedHeightFacesWhereItGoes) {
    obj->localPosition = {0, 0.5f, 0};
    std::vector<glm::vec3> points{{3, 2, 0}, {6, 2, 3}, {6, 0, 8}};
    PathOptions options;
    options.lookAhead = 0.01f;
    // Locks y alone. The waypoints lie at heights 2, 2 and 0, but the object has to stay at its
    // own 0.5 throughout.
    options.lockPosition = {false, true, false};
    Tween::Path(obj, points, 3.0f, options)->SetEase(Ease::Linear);

    glm::vec3 last = obj->position();
    float nearestToMiddle = 1e9f;
    int frame = 0;
    Run(3.0, [&] {
        glm::vec3 now = obj->position();
        EXPECT_FLOAT_EQ(now.y, 0.5f);
        nearestToMiddle = std::min(nearestToMiddle, glm::distance(now, glm::vec3(6, 0.5f, 3)));
        // Facing is compared with the movement since the last frame. The run has 180 frames, and
        // the last stretch, where little path is left to look ahead to, is not checked.
        if (++frame < 170) {
            glm::vec3 moved = glm::normalize(now - last);
            EXPECT_GT(glm::dot(obj->forward(), moved), 0.98f) << "frame " << frame;
            EXPECT_NEAR(obj->forward().y, 0.0f, 1e-4f);
        }
        last = now;
    });
    EXPECT_LT(nearestToMiddle, 0.1f);  // one frame's travel
    ExpectNear(obj->position(), {6, 0.5f, 8});
    EXPECT_EQ(t->tweens().count(), 0u);
}

TEST_F(Tweens, PunchSwingsAndReturnsToWhereItStarted) {
    struct Case {
        float elasticity;
        bool goesPastStart;
    };
    for (const Case& c : std::vector<Case>{{1.0f, true}, {0.0f, false}}) {
        SCOPED_TRACE(c.elasticity);
        obj->localPosition = {1, 2, 3};
        Tween::PunchPosition(obj, {0, 0.5f, 0}, 0.7f, 20, c.elasticity);
        Tween::MoveX(obj, 4.0f, 0.7f);  // moving meanwhile does not disturb the punch
        float highest = -1e9f;
        float lowest = 1e9f;
        Run(0.7, [&] {
            highest = std::max(highest, obj->localPosition.y);
            lowest = std::min(lowest, obj->localPosition.y);
        });
        EXPECT_NEAR(highest, 2.5f, 0.05f);
        // The punch pushes y from 2 up to about 2.5. With an elasticity of 1 it must also swing
        // below the start by more than 0.05, and with 0 it must not.
        EXPECT_EQ(lowest < 2.0f - 0.05f, c.goesPastStart) << lowest;
        ExpectNear(obj->localPosition, {4, 2, 3});
    }
}

std::vector<glm::vec3> ShakeTrail(std::uint64_t seed) {
    // Each call builds its own engine, so the seed is the only thing that differs between two
    // trails.
    testing::TestEngine engine(seed);
    SceneObject* camera = engine->CreateObject("Main Camera");
    Tween::ShakePosition(camera, 0.5f, glm::vec3(2.0f), 10, 90.0f, true);
    std::vector<glm::vec3> trail;
    // 30 frames of 1/60 s cover the whole 0.5 s, so the last entry is the position after the shake
    // has ended.
    for (int i = 0; i < 30; ++i) {
        engine->tweens().Update(kFrame);
        trail.push_back(camera->localPosition);
    }
    return trail;
}

TEST(TweenShake, StaysWithinItsStrengthReturnsHomeAndReplaysWithTheSeed) {
    std::vector<glm::vec3> trail = ShakeTrail(7);
    float farthest = 0.0f;
    for (const glm::vec3& p : trail) {
        EXPECT_LE(std::abs(p.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(p.y), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(p.z), 2.0f + 1e-4f);
        farthest = std::max(farthest, glm::length(p));
    }
    // Guards against a shake that does nothing: a camera that never moved would pass the bounds
    // above and the return home.
    EXPECT_GT(farthest, 0.5f);
    ExpectNear(trail.back(), glm::vec3(0.0f));
    // Compared exactly and not within a tolerance: the same seed must repeat the same numbers down
    // to the last bit.
    EXPECT_EQ(ShakeTrail(7), trail);
    EXPECT_NE(ShakeTrail(8), trail);
}

}  // namespace
}  // namespace grue
