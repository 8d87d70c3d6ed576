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

// However long a frame, the ride stops on the edge cells, clear of the side walls: the Grue stays
// in view and drowns once the log has slid on.
TEST(LogRide, ALongFrameDoesNotCarryTheRiderPastTheEdge) {
    HopWorld w({Road(), River(true, {LogSpec{-1.0f, 6.0f, 2.0f}}), Road()});
    ASSERT_NO_FATAL_FAILURE(BoardLog(w));
    while (w.position().z < 9.5f) w.t.Step();
    w.t.clock().AddPendingTime(0.3);
    w.t.Step();
    EXPECT_LE(w.position().z, 10.0f);
    EXPECT_GE(w.position().z, 9.99f);
    w.t.StepSeconds(3.0);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
}

// A one-cell log drifting slowly: a Grue landing with its middle over the log rides it, one landing
// beside it, on its corner, drowns at once; a charged hop over a river lands the same way.
TEST(LogRide, ALandingOnALogRidesItAndOneBesideItDrownsAtOnce) {
    struct Case {
        const char* what;
        float logZ;
        int chargeLevel;
        bool rides;
    };
    const Case cases[] = {
        {"on it", 0.3f, 0, true},
        {"on its corner", 0.85f, 0, false},
        {"on it after a charged hop", -0.4f, 1, true},
        {"on its corner after a charged hop", -0.85f, 1, false},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        std::vector<testing::RowSpec> rows = {Road(), River(true, {LogSpec{c.logZ, 1.0f, 0.05f}}), Road()};
        if (c.chargeLevel > 0) rows.insert(rows.begin() + 1, River(false, {}));
        HopWorld w(rows);
        ASSERT_TRUE(w.WaitUntilStanding());
        w.charge().chargeLevel = c.chargeLevel;
        w.charge().touchDirVertical = 1;
        w.t.StepSeconds(1.0);
        EXPECT_EQ(PlayerStatus::playStatus == PlayStatus::Playing, c.rides) << c.what;
        EXPECT_TRUE(c.rides ? w.player().onLog : capture.Contains("Die for Drowned")) << c.what;
        w.t.StepSeconds(2.0);
        EXPECT_EQ(PlayerStatus::playStatus == PlayStatus::Playing, c.rides) << c.what;
    }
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
