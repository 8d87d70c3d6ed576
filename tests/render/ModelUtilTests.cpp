/*
 * Runs the dissolve, fade and delayed destroy effects on a small model in a headless engine. A
 * test usually starts a routine on the caller, steps the engine's frames, then reads the offsets
 * back from the materials of the body and the hat. A routine runs up to its first wait inside
 * StartCoroutine, so starting values, tag changes and early ends are checked before any step. The
 * count of live routines shows whether an effect has finished.
 */
#include <gtest/gtest.h>

#include "effects/ModelUtil.h"
#include "platform/core/SceneObject.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/routine/RoutineRunner.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The component whose routines drive the effects, as a creature's or the gacha's would.
class Caller : public Cloneable<Caller> {};

// A model of two parts (a body and a hat, each with its own material), tagged as a hostile.
class ModelUtilTest : public ::testing::Test {
protected:
    ModelUtilTest() : renderer_(test_.engine(), {540, 1170}) {
        // The caller sits on an object of its own, so destroying the model does not take away the
        // component that runs the routine.
        caller_ = test_->CreateObject("Caller")->AddComponent<Caller>();
        model_ = test_->CreateObject("Rerivazo");
        // A tag other than "Untagged" lets the tests tell effects that clear it from those that
        // leave it.
        model_->tag = "Enemy";
        auto mesh = MeshShapes::Box(glm::vec3(1.0f));
        body_ = model_->AddComponent<MeshRenderer>(mesh, Material());
        hat_ = test_->CreateObject("Hat", model_)->AddComponent<MeshRenderer>(mesh, Material());
        // Routines start in a running game, where each frame has its time (the first has none).
        test_.Step(2);
    }

    // The two offsets run opposite ways: dissolve goes from 0 (whole) to 1 (gone), alpha from 1
    // (opaque) to 0 (clear).
    float Dissolve(const MeshRenderer* r) const { return r->material().GetFloat(Material::kDissolveOffset); }
    float Alpha(const MeshRenderer* r) const { return r->material().GetFloat(Material::kAlphaOffset); }

    // Must stay declared before the renderer, which is constructed from this engine and so has to
    // be destroyed first.
    testing::TestEngine test_;
    HeadlessRenderer renderer_;
    Caller* caller_ = nullptr;
    SceneObject* model_ = nullptr;
    MeshRenderer* body_ = nullptr;
    MeshRenderer* hat_ = nullptr;
};

TEST_F(ModelUtilTest, SetDissolveReachesEveryMaterialOfTheModelButNotOthers) {
    // Shares the body's mesh but is not under the model, so the effect has to go by hierarchy and
    // not by mesh.
    auto* stranger = test_->CreateObject("Stranger")->AddComponent<MeshRenderer>(body_->mesh, Material());
    ModelUtil::SetDissolve(model_, 1.0f);
    EXPECT_EQ(Dissolve(body_), 1.0f);
    EXPECT_EQ(Dissolve(hat_), 1.0f);
    EXPECT_EQ(Dissolve(stranger), 0.0f);
}

TEST_F(ModelUtilTest, InactivePartsAreNotCollected) {
    hat_->gameObject()->SetActive(false);
    EXPECT_EQ(ModelUtil::GetMaterials(*model_).size(), 1u);
    ModelUtil::SetDissolve(model_, 0.7f);
    EXPECT_EQ(Dissolve(hat_), 0.0f);
}

TEST_F(ModelUtilTest, ADissolveStartsAtZeroAndReachesOneAfterItsTime) {
    caller_->StartCoroutine(ModelUtil::DissolveObject(model_, 1.0f));
    EXPECT_EQ(model_->tag, "Untagged");
    EXPECT_EQ(Dissolve(body_), 0.0f);
    test_.Step(30);  // half a second of frames
    // One frame moves a one-second dissolve by 1/60, about 0.017, so the tolerance allows a single
    // frame of difference.
    EXPECT_NEAR(Dissolve(body_), 0.5f, 0.02f);
    EXPECT_EQ(Dissolve(hat_), Dissolve(body_));
    test_.StepSeconds(0.5);
    EXPECT_EQ(Dissolve(body_), 1.0f);
    // One more frame sees the end value, and then the routine is over.
    test_.Step();
    EXPECT_EQ(test_->routines().count(), 0u);
}

TEST_F(ModelUtilTest, ASecondDissolveStartsOverFromZero) {
    // Half dissolved beforehand, so a routine that carried on from the current value would show
    // 0.5 below.
    ModelUtil::SetDissolve(model_, 0.5f);
    caller_->StartCoroutine(ModelUtil::DissolveObject(model_, 2.0f));
    EXPECT_EQ(Dissolve(body_), 0.0f);
}

TEST_F(ModelUtilTest, DestroyObjectRemovesTheModelAfterDissolveAndDelay) {
    struct Case {
        float dissolveTime, destroyDelay;
    };
    for (Case c : {Case{0.5f, 0.0f}, Case{2.0f, 1.0f}}) {
        // Each case destroys a copy, which keeps the original and its "Enemy" tag for the next
        // one.
        SceneObject* model = test_->Instantiate(*model_);
        // Turns false once the object is destroyed, where the raw pointer would be left dangling.
        Ref<SceneObject> alive(model);
        const MeshRenderer* body = model->GetComponent<MeshRenderer>();
        double start = test_->clock().time();
        caller_->StartCoroutine(ModelUtil::DestroyObject(model, c.dissolveTime, c.destroyDelay));
        EXPECT_EQ(model->tag, "Untagged");
        double total = c.dissolveTime + c.destroyDelay;
        double dissolvedAt = -1.0;
        float lastSeen = 0.0f;
        // The extra second bounds the loop, so a model that is never destroyed fails the test
        // instead of hanging it.
        while (alive && test_->clock().time() - start < total + 1.0) {
            // Read before the step, since the step may destroy the model and its renderer with it.
            lastSeen = Dissolve(body);
            if (dissolvedAt < 0.0 && lastSeen >= 1.0f) dissolvedAt = test_->clock().time() - start;
            test_.Step();
        }
        EXPECT_FALSE(alive);
        EXPECT_NEAR(test_->clock().time() - start, total, 1.0 / 60.0 + 1e-6) << c.dissolveTime;
        if (c.destroyDelay > 0.0f) {
            EXPECT_NEAR(dissolvedAt, c.dissolveTime, 1.0 / 60.0 + 1e-6);
        } else {
            // With no delay the loop cannot see the value 1. A 0.5 s dissolve takes 30 frames, so
            // the last value seen is about 29/30, or 0.97.
            EXPECT_GT(lastSeen, 0.9f);  // gone in the frame its dissolve completes
        }
    }
}

TEST_F(ModelUtilTest, AFadeOutLeavesTheTagAndEndsAtOnceWhenAlreadyClear) {
    caller_->StartCoroutine(ModelUtil::ChangeObjectAlphaToZero(model_, 0.5f));
    EXPECT_EQ(model_->tag, "Enemy");
    test_.StepSeconds(0.25);
    // Half of the 0.5 s has passed. A frame changes alpha by (1/60) / 0.5, about 0.033, hence the
    // wider tolerance.
    EXPECT_NEAR(Alpha(body_), 0.5f, 0.04f);
    test_.StepSeconds(0.3);
    EXPECT_EQ(Alpha(hat_), 0.0f);
    test_.Step();
    EXPECT_EQ(test_->routines().count(), 0u);

    // Already clear: nothing to write, the routine ends as it starts.
    body_->material().SetFloat(Material::kAlphaOffset, 0.0f);
    // The hat is still partly visible, yet the routine ends at once and leaves it at 0.3: the
    // clear body is enough to stop the fade.
    hat_->material().SetFloat(Material::kAlphaOffset, 0.3f);
    caller_->StartCoroutine(ModelUtil::ChangeObjectAlphaToZero(model_, 0.5f));
    EXPECT_EQ(test_->routines().count(), 0u);
    EXPECT_EQ(Alpha(hat_), 0.3f);
}

TEST_F(ModelUtilTest, AFadeInRisesToOpaque) {
    ModelUtil::SetDissolve(model_, 0.0f);
    for (auto* r : {body_, hat_}) r->material().SetFloat(Material::kAlphaOffset, 0.0f);
    caller_->StartCoroutine(ModelUtil::ChangeObjectAlphaToOne(model_, 1.0f));
    EXPECT_EQ(Alpha(body_), 0.0f);
    test_.StepSeconds(1.0);
    EXPECT_EQ(Alpha(body_), 1.0f);
    EXPECT_EQ(Alpha(hat_), 1.0f);
}

TEST_F(ModelUtilTest, NothingToFadeOrGoneMidwayEndsQuietly) {
    SceneObject* empty = test_->CreateObject("Empty");
    // A model without renderers gives the routine no material to change, so it ends inside this
    // call.
    caller_->StartCoroutine(ModelUtil::DissolveObject(empty, 1.0f));
    EXPECT_EQ(test_->routines().count(), 0u);
    EXPECT_EQ(empty->tag, "Untagged");

    caller_->StartCoroutine(ModelUtil::ChangeObjectAlphaToZero(model_, 1.0f));
    test_.Step(5);
    // Destroyed about 5 frames into a 60-frame fade. The caller lives on, so the routine has to
    // end because its model is gone.
    test_->Destroy(model_);
    test_.Step(2);
    EXPECT_EQ(test_->routines().count(), 0u);
}

TEST_F(ModelUtilTest, AZeroLengthFadeIsOverAtOnce) {
    caller_->StartCoroutine(ModelUtil::DissolveObject(model_, 0.0f));
    // No frame is stepped, so the end value has to be written during the starting call itself.
    EXPECT_EQ(Dissolve(body_), 1.0f);
}

}  // namespace
}  // namespace grue
