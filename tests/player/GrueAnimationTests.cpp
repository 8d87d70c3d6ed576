#include <gtest/gtest.h>

#include "content/player/GrueClips.h"
#include "platform/anim/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The Grue's figure as the hop logic drives it: a body with its figure "Look" and its animator.
struct GrueFigureFixture : ::testing::Test {
    GrueFigureFixture() {
        auto body = SceneObject::Create("gu0001");
        SceneObject::Create("Look")->SetParent(body.get(), false);
        AddGrueAnimator(*body);
        grue = t->Instantiate(*body);
        t.Step();
    }
    Animator& animator() { return *grue->GetComponent<Animator>(); }
    glm::vec3 figure() { return grue->Find("Look")->localScale; }
    void Frames(int n) { t.Step(n); }

    testing::TestEngine t;
    SceneObject* grue = nullptr;
};

TEST_F(GrueFigureFixture, CrouchesWhileChargingStretchesOnTheHopAndSquashesOnLanding) {
    animator().SetBool("charge", true);
    Frames(20);
    EXPECT_LT(figure().y, 0.8f) << "crouched";
    EXPECT_GT(figure().x, 1.1f);
    animator().SetBool("charge", false);
    animator().SetTrigger("highhop");
    Frames(2);
    EXPECT_GT(figure().y, 1.2f) << "stretched";
    Frames(25);
    animator().SetTrigger("land");
    Frames(2);
    EXPECT_LT(figure().y, 0.8f) << "squashed";
    EXPECT_FALSE(grue->Find("LandDust")->GetComponent<ParticleSystem>()->isStopped()) << "dust thrown up";
    Frames(30);
    EXPECT_NEAR(figure().y, 1.0f, 0.05f) << "back at rest";
}

// Standing, the hop logic says "land" every frame, in the hop's own frame too: the hop must still
// stretch the Grue through its flight instead of landing at once.
TEST_F(GrueFigureFixture, TheLandingHeardWhileStandingDoesNotCutTheNextHopShort) {
    animator().SetTrigger("land");
    Frames(1);
    animator().SetTrigger("land");
    animator().SetTrigger("hop");
    Frames(3);
    EXPECT_EQ(animator().currentState(), "Hop");
    EXPECT_GT(figure().y, 1.05f);
}

}  // namespace
}  // namespace grue
