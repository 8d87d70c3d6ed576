#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/physics/Collision.h"
#include "player/HopWorld.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::LogSpec;
using testing::River;
using testing::Road;

// Hops from row 0 onto the river of row 1 and waits for the landing.
void BoardLog(HopWorld& w) {
    ASSERT_TRUE(w.WaitUntilStanding());
    w.Tap();
    ASSERT_TRUE(w.WaitUntilStanding());
    ASSERT_TRUE(w.player().onLog);
}

TEST(LogRide, TheLogCarriesTheCharacterWithItsFlow) {
    struct Case {
        bool fromRight;
        float logSpeed;
    };
    for (const Case& c : {Case{true, 1.5f}, Case{false, -1.5f}}) {
        HopWorld w({Road(), River(c.fromRight, {LogSpec{0.0f, 4.0f, 1.5f}}), Road()});
        ASSERT_NO_FATAL_FAILURE(BoardLog(w));
        EXPECT_EQ(w.player().logSpeed, c.logSpeed);
        EXPECT_EQ(w.player().currentPosition.x, 1.0f);  // in the log's frame, the row is whole
        float z = w.position().z;
        float onLogZ = z - w.log(1, 0).position().z;
        w.t.StepSeconds(1.0);
        EXPECT_NEAR(w.position().z - z, c.logSpeed, 0.05f) << c.fromRight;
        EXPECT_NEAR(w.position().z - w.log(1, 0).position().z, onLogZ, 0.05f)
            << "stays on its spot of the log";
        EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    }
}

TEST(LogRide, AtTheRiverEdgeTheLogGoesOnAloneAndTheCharacterDrowns) {
    LogCapture capture;
    HopWorld w({Road(), River(true, {LogSpec{-1.0f, 4.0f, 2.0f}}), Road()});
    ASSERT_NO_FATAL_FAILURE(BoardLog(w));
    w.t.StepSeconds(5.2);  // about 5 s of riding to z = 10
    float edgeZ = w.position().z;
    EXPECT_GE(edgeZ, 10.0f);
    EXPECT_LT(edgeZ, 10.2f);
    w.t.StepSeconds(0.2);
    EXPECT_EQ(w.position().z, edgeZ);
    w.t.StepSeconds(1.5);  // the log slides out from under it
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_TRUE(capture.Contains("Die for Drowned"));
}

TEST(LogRide, NearTheEdgeASidewaysHopWithTheFlowIsRefused) {
    // The log flows toward -z; swipe right hops toward -z too, swipe left against the flow.
    HopWorld w({Road(), River(false, {LogSpec{0.0f, 6.0f, 2.0f}}), Road()});
    ASSERT_NO_FATAL_FAILURE(BoardLog(w));
    for (int i = 0; i < 60 * 12 && w.position().z > -9.6f; ++i) w.t.Step();
    ASSERT_LE(w.position().z, -9.6f);
    float localZ = w.model().localPosition.z;
    w.charge().touchDirHorizontal = 1;
    w.t.Step(2);  // the hop starts, then the next frame finds the edge
    EXPECT_EQ(w.player().nextDir, glm::vec3(0.0f));
    EXPECT_EQ(w.model().localPosition.z, localZ);
    ASSERT_TRUE(w.WaitUntilStanding());
    w.charge().touchDirHorizontal = -1;
    w.t.Step();
    ASSERT_TRUE(w.WaitUntilStanding());
    EXPECT_NEAR(w.model().localPosition.z, localZ + 1.0f, 1e-5f);
    EXPECT_TRUE(w.player().onLog);
}

TEST(LogRide, OnlyTheLogOfTheTargetRowIsBoarded) {
    LogCapture capture;
    HopWorld w({Road(), River(true, {LogSpec{}}), River(false, {LogSpec{}}), Road()});
    ASSERT_TRUE(w.WaitUntilStanding());
    Collision touch;
    touch.gameObject = &w.log(2, 0);
    touch.collider = touch.gameObject->GetComponent<Collider>();
    w.model().GetComponent<PlayerModel>()->OnCollisionEnter(touch);  // standing on row 0
    EXPECT_FALSE(w.player().onLog);
    EXPECT_TRUE(capture.Contains("Fuck the collision enter"));
}

TEST(LogRide, AChargedHopFromALogOverARiverIsNoRiverJump) {
    HopWorld w({Road(), River(true, {LogSpec{0.0f, 4.0f, 0.5f}}), River(false, {}), Road(), Road()});
    ASSERT_NO_FATAL_FAILURE(BoardLog(w));
    w.charge().chargeLevel = 1;
    w.charge().touchDirVertical = 1;
    w.t.Step();
    EXPECT_FALSE(w.player().onLog);
    ASSERT_TRUE(w.WaitUntilStanding());
    EXPECT_NEAR(w.position().x, 3.0f, 1e-5f);
    EXPECT_EQ(PlayerProfile::Instance->JumpOverRiverCount(), 0);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
}

}  // namespace
}  // namespace grue
