#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "content/creatures/FlameBulletObject.h"
#include "content/creatures/VozadeDuriRazObject.h"
#include "creatures/FlameBullet.h"
#include "creatures/ObserverVozadeDuriRaz.h"
#include "creatures/VozadeDuriRaz.h"
#include "platform/core/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/SphereCollider.h"
#include "player/HopWorld.h"
#include "services/AchievementManager.h"
#include "services/RecordingPlatform.h"
#include "state/EMath.h"

namespace grue {
namespace {

using testing::HopWorld;
using testing::Road;
using testing::RowSpec;
using State = VozadeDuriRaz::State;

constexpr float kFrame = 1.0f / 60.0f;

glm::quat Yaw(float degrees) {
    return QuaternionFromEuler({0.0f, degrees, 0.0f});
}

// A dozen dangerous rows with the character on the first. Each row ends 18 cells out, so a tank
// turns back once it is more than 4 cells from the middle.
struct TankRange {
    explicit TankRange(std::vector<RowSpec> rows = Rows(16)) : w(rows) {
        for (int x = 0; x < static_cast<int>(rows.size()); ++x) {
            w.row(x).Find("SpawnPos")->localPosition.z = -18.0f;
            w.t->CreateObject("EnemyHolder", &w.row(x));
        }
        tank = MakeTank("Tank", TankCamo::Woodland);
    }

    static std::vector<RowSpec> Rows(int count) {
        std::vector<RowSpec> rows(static_cast<std::size_t>(count), Road());
        return rows;
    }

    // A tank where the strip puts one: on the seam of `row` and the next, 1.2 up, at z.
    VozadeDuriRaz& Place(int row, float z, float yaw = 0.0f) {
        SceneObject* placed = w.t->Instantiate(*tank, w.row(row).Find("EnemyHolder"));
        placed->localPosition = glm::vec3(0.5f, 1.2f, z);
        placed->localRotation = Yaw(yaw);
        w.t.Step();  // its first frame
        return *placed->GetComponent<VozadeDuriRaz>();
    }

    // A tank near the character, once it has seen it.
    VozadeDuriRaz& Spotting(int row, float z) {
        VozadeDuriRaz& placed = Place(row, z);
        for (int frame = 0; frame < 10 && placed.state != VozadeDuriRaz::State::Aiming; ++frame) w.t.Step();
        EXPECT_EQ(placed.state, VozadeDuriRaz::State::Aiming);
        w.t.Step();
        return placed;
    }

    // A flame bullet of its own making, in flight from `from` to `aim`.
    FlameBullet& Shoot(const glm::vec3& from, const glm::vec3& aim, SceneObject* shooter = nullptr) {
        if (!bullet) bullet = MakeFlameBullet();
        SceneObject* shot = w.t->Instantiate(*bullet, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        auto* flame = shot->GetComponent<FlameBullet>();
        flame->landingPos = aim;
        flame->shooter = shooter;
        flame->IgnoreShooter();
        return *flame;
    }

    HopWorld w;
    std::shared_ptr<SceneObject> tank;
    std::shared_ptr<SceneObject> bullet;
};

// Far from the character, a tank drives on until it is more than 4 cells out, then turns back
// towards the middle; one already heading back keeps driving.
TEST(VozadeDuriRaz, TurnsBackAtTheRowEnds) {
    struct Case {
        float z;
        float yaw;  // 0 faces +z
        bool turns;
        float rotateY;
    };
    const Case cases[] = {
        {3.0f, 0.0f, false, 0.0f},   {4.5f, 0.0f, true, 1.0f},   {4.5f, 180.0f, false, 1.0f},
        {-4.5f, 180.0f, true, 0.0f}, {-4.5f, 0.0f, false, 0.0f}, {-4.5f, -180.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        TankRange r;
        VozadeDuriRaz& tank = r.Place(12, c.z, c.yaw);
        EXPECT_EQ(tank.state == State::Rotating, c.turns) << c.z << " " << c.yaw;
        EXPECT_EQ(tank.rotateY, c.rotateY) << c.z << " " << c.yaw;
        if (!c.turns) {
            EXPECT_NE(tank.gameObject()->position().z, c.z) << "drives on " << c.z << " " << c.yaw;
        }
    }
}

// The way a turn goes follows the sign of the heading's q_y, and it ends snapped exactly on the row.
TEST(VozadeDuriRaz, TurnsTheWayItsHeadingSaysAndSnapsOnTheRow) {
    struct Case {
        float yaw;
        float rotateY;
        float firstStep;  // degrees of the first frame's turn
        float endYaw;
    };
    const float step = 90.0f * kFrame;
    const Case cases[] = {
        {0.0f, 1.0f, -step, -180.0f}, {90.0f, 1.0f, step, 180.0f}, {-90.0f, 1.0f, -step, -180.0f},
        {150.0f, 0.0f, -step, 0.0f},  {-150.0f, 0.0f, step, 0.0f},
    };
    for (const Case& c : cases) {
        TankRange r;
        VozadeDuriRaz& tank = r.Place(12, 0.0f);
        SceneObject& self = *tank.gameObject();
        self.localRotation = Yaw(c.yaw);
        tank.rotateY = c.rotateY;
        tank.state = State::Rotating;
        r.w.t.Step();
        EXPECT_NEAR(glm::dot(self.forward(), Yaw(c.yaw + c.firstStep) * glm::vec3(0, 0, 1)), 1.0f, 1e-6f)
            << c.yaw;
        r.w.t.StepSeconds(2.5);
        EXPECT_EQ(tank.state, State::Idle) << c.yaw;
        glm::quat end = Yaw(c.endYaw);
        EXPECT_NEAR(std::abs(glm::dot(self.rotation(), end)), 1.0f, 1e-6f) << c.yaw;
        EXPECT_EQ(std::abs(tank.HeadingY()), c.rotateY) << c.yaw;
    }
}

// A tank off its seam slides back over | |x| - 0.5 | / speed seconds; one on it starts nothing.
TEST(VozadeDuriRaz, SlidesBackOntoItsSeam) {
    struct Case {
        float x;
        float seconds;  // of the slide; 0: none
    };
    for (const Case& c : {Case{0.5f, 0.0f}, Case{0.9f, 0.4f}, Case{-0.3f, 0.2f}}) {
        TankRange r;
        VozadeDuriRaz& tank = r.Place(12, 0.0f);
        SceneObject& self = *tank.gameObject();
        self.localPosition.x = c.x;
        r.w.t.Step();
        EXPECT_EQ(tank.xMoving, c.seconds > 0.0f) << c.x;
        if (c.seconds == 0.0f) continue;
        int frames = static_cast<int>(std::lround(c.seconds * 60.0f));
        r.w.t.Step(frames - 2);
        EXPECT_TRUE(tank.xMoving) << c.x;
        EXPECT_NE(self.localPosition.x, 0.5f) << c.x;
        r.w.t.Step(3);
        EXPECT_FALSE(tank.xMoving) << c.x;
        EXPECT_EQ(self.localPosition.x, 0.5f) << c.x;
    }
}

// The cells under a driving tank are obstacles, and no cell it has left stays one.
TEST(VozadeDuriRaz, ItsCellsGoWithIt) {
    TankRange r;
    VozadeDuriRaz& tank = r.Place(12, 0.0f);
    r.w.t.StepSeconds(2.0);
    float z = tank.gameObject()->position().z;
    ASSERT_GT(z, 1.5f);
    for (int x : {12, 13}) {
        const auto& obstacles = r.w.row(x).GetComponent<RoadModel>()->obstacleIndex;
        for (int cell = -10; cell <= 10; ++cell) {
            bool under = std::abs(static_cast<float>(cell) - z) < 0.7f + 0.5f;
            bool listed = std::find(obstacles.begin(), obstacles.end(), cell) != obstacles.end();
            EXPECT_EQ(listed, under) << x << " " << cell;
        }
    }
    r.w.t->Destroy(tank.gameObject());
    r.w.t.Step();
    EXPECT_TRUE(r.w.row(12).GetComponent<RoadModel>()->obstacleIndex.empty());
}

// A tank that does not see the character (its watch zone off) drives into it and runs it over.
TEST(VozadeDuriRaz, DrivingIntoTheCharacterRunsItOver) {
    TankRange r;
    LogCapture capture;
    SceneObject* placed = r.w.t->Instantiate(*r.tank, r.w.row(0).Find("EnemyHolder"));
    placed->localPosition = glm::vec3(0.5f, 1.2f, -3.0f);
    placed->GetComponentInChildren<ObserverVozadeDuriRaz>()->SetEnabled(false);
    r.w.t.StepSeconds(1.0);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Playing);
    r.w.t.StepSeconds(1.5);
    EXPECT_EQ(PlayerStatus::playStatus, PlayStatus::Dead);
    EXPECT_TRUE(capture.Contains("Die for Flattened"));
}

// The character two rows off: it is seen, aimed at and shot unless it gets out of reach, after
// which the tank turns back onto its row and drives on.
TEST(VozadeDuriRaz, AimsAtTheCharacterAndABrokenAimSendsItBackOnItsRow) {
    TankRange r;
    VozadeDuriRaz& tank = r.Spotting(2, 0.0f);
    EXPECT_TRUE(tank.animator->GetBool("aiming"));
    // Its aim follows the character: no cell is in danger until the aim is done.
    EXPECT_FALSE(tank.threatZone->active);
    r.w.t.StepSeconds(0.8);
    // It has swung round to face the character, down the strip.
    EXPECT_LT(tank.gameObject()->forward().x, -0.99f);
    // Out of reach, and out of the watch zone.
    tank.maxAimingDis = 1.0f;
    tank.gameObject()->GetComponentInChildren<ObserverVozadeDuriRaz>()->playerInRange = false;
    r.w.t.Step();
    EXPECT_EQ(tank.state, State::Idle);
    EXPECT_FALSE(tank.animator->GetBool("aiming"));
    EXPECT_FALSE(tank.threatZone->active);
    r.w.t.Step();
    EXPECT_EQ(tank.state, State::Rotating);
    r.w.t.StepSeconds(1.5);
    EXPECT_EQ(tank.state, State::Idle);
    EXPECT_EQ(std::abs(tank.HeadingY()), tank.rotateY);
    float z = tank.gameObject()->position().z;
    r.w.t.Step(6);
    EXPECT_NE(tank.gameObject()->position().z, z);
}

// A long frame turns the aim all the way round, never past the character.
TEST(VozadeDuriRaz, ALongFrameDoesNotSwingTheAimPastTheCharacter) {
    TankRange r;
    VozadeDuriRaz& tank = r.Spotting(2, 0.0f);
    r.w.t.clock().AddPendingTime(0.3);
    r.w.t.Step();
    glm::vec3 to = r.w.position() - tank.gameObject()->position();
    to.y = 0.0f;
    EXPECT_NEAR(glm::dot(tank.gameObject()->forward(), glm::normalize(to)), 1.0f, 1e-5f);
}

// Aimed at, the character that stays is shot: the fire animation fires the bullet, the tank waits
// for the animation's end and its cooldown, loads with a clack and aims again.
TEST(VozadeDuriRaz, TheFireAnimationShootsAndTheCooldownFollows) {
    TankRange r;
    PlayerStatus::invincible = true;  // to watch the second aim
    VozadeDuriRaz& tank = r.Spotting(2, 0.0f);
    r.w.t.StepSeconds(tank.aimingSec + 2 * kFrame);
    ASSERT_EQ(tank.state, State::Firing);
    EXPECT_TRUE(tank.isFiring);
    EXPECT_EQ(tank.landingPos, r.w.position());
    // Loaded, the shot will come down on the character's cell whatever it does.
    EXPECT_TRUE(tank.threatZone->lethal);
    EXPECT_TRUE(tank.threatZone->Covers(r.w.position()));
    r.w.t.StepSeconds(0.35);
    auto bullets = r.w.t->FindObjectsOfType<FlameBullet>();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_EQ(bullets[0]->shooter.get(), tank.gameObject());
    // The bullet out, its own landing shows the danger there.
    EXPECT_FALSE(tank.threatZone->active);
    EXPECT_TRUE(bullets[0]->threatZone->lethal);
    EXPECT_TRUE(bullets[0]->threatZone->Covers(r.w.position()));
    r.w.t.StepSeconds(0.5);
    EXPECT_FALSE(tank.isFiring);
    EXPECT_TRUE(tank.reloadSEPlayed);
    r.w.t.StepSeconds(tank.cooldownSec);
    EXPECT_EQ(tank.state, State::Aiming);
}

// The arc is followed past the aim point until it is 0.2 above the ground; an arc that never
// comes down there lands on the aim point.
TEST(FlameBullet, LandsWhereItsArcComesDown) {
    struct Case {
        glm::vec3 start;
        glm::vec3 aim;
        bool comesDown;
    };
    const Case cases[] = {
        {{3.0f, 0.8f, 0.0f}, {0.0f, 0.52f, 0.0f}, true},
        {{3.0f, 0.8f, 0.0f}, {0.0f, 0.1f, 2.0f}, true},     // already low enough: t = 1
        {{3.0f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, false},    // no height to fall from
        {{3.0f, -0.5f, 0.0f}, {0.0f, 0.3f, 0.0f}, false},   // below the ground: the arc bends up
        {{3.0f, 0.001f, 0.0f}, {0.0f, 5.0f, 0.0f}, false},  // down only far beyond the search
    };
    for (const Case& c : cases) {
        std::optional<float> t = FlameBullet::LandingT(c.start, c.aim);
        ASSERT_EQ(t.has_value(), c.comesDown) << c.start.y << " " << c.aim.y;
        if (!t) continue;
        EXPECT_LE(EMath::ParabolaUnclamped(c.start, c.aim, c.start.y, *t).y, 0.2f);
        if (*t > 1.0f) {
            EXPECT_GT(EMath::ParabolaUnclamped(c.start, c.aim, c.start.y, *t - 0.01f).y, 0.2f);
        }
    }
    TankRange r;
    FlameBullet& high = r.Shoot({8.0f, 0.8f, 0.0f}, {6.0f, 0.52f, 1.0f});
    FlameBullet& flat = r.Shoot({8.0f, 0.0f, 0.0f}, {6.0f, 0.5f, 1.0f});
    r.w.t.Step();
    EXPECT_NEAR(high.landingPos.y, 0.2f, 0.05f);
    EXPECT_LT(high.landingPos.x, 6.0f);
    EXPECT_EQ(flat.landingPos, glm::vec3(6.0f, 0.5f, 1.0f));
    // In flight, its landing is where a careful player keeps out of.
    EXPECT_TRUE(high.threatZone->Covers(high.landingPos));
}

// A bullet that fell into water is spent: nothing it touches afterwards sets it off.
TEST(FlameBullet, AfterTheWaterNoContactExplodesIt) {
    TankRange r;
    glm::vec3 at = r.w.position();
    FlameBullet& bullet = r.Shoot(at + glm::vec3(3.0f, 0.3f, 0.0f), at);
    r.w.t.Step();
    bullet.player = &r.w.player();
    bullet.playerInRange = true;
    SceneObject* water = r.w.t->CreateObject("Water");
    water->tag = "Water";
    SceneObject* ground = r.w.t->CreateObject("Floor");
    ground->tag = "Road";
    bullet.OnCollisionEnter(Collision{nullptr, water});
    bullet.OnCollisionEnter(Collision{nullptr, ground});
    r.w.t.Step();
    EXPECT_EQ(PlayStatus::Playing, PlayerStatus::playStatus);
    EXPECT_EQ(bullet.gameObject()->Find("Explosion"), nullptr);
    EXPECT_FALSE(bullet.GetComponent<SphereCollider>()->enabled());
    EXPECT_FALSE(bullet.threatZone->active);
    EXPECT_EQ(bullet.gameObject()->Find("Sphere"), nullptr);
    r.w.t.StepSeconds(2.1);
    EXPECT_TRUE(r.w.t->FindObjectsOfType<FlameBullet>().empty());
}

// Over a river its landing point touches nothing: it falls on into the water and fizzles there.
TEST(FlameBullet, OneLandingOverTheRiverFallsInAndFizzles) {
    TankRange r({Road(), Road(), testing::River(true, {}), testing::River(false, {}), Road(), Road()});
    FlameBullet& bullet = r.Shoot({5.0f, 0.9f, 3.0f}, {3.2f, 0.5f, 3.0f});
    for (int frame = 0; frame < 180 && !bullet.spent; ++frame) r.w.t.Step();
    ASSERT_TRUE(bullet.spent);
    EXPECT_LT(bullet.gameObject()->position().y, 0.0f);
    EXPECT_EQ(bullet.gameObject()->Find("Explosion"), nullptr);
}

// The blast takes the character where it is when the bullet bursts, not where it was aimed at.
TEST(FlameBullet, TheBlastTakesTheCharacterInItsZoneAtTheBurst) {
    struct Case {
        float aimZ;  // lateral cell aimed at; the character starts on 0
        bool hops;   // a cell towards -z, just after the shot
        bool dies;
        glm::vec3 from{3.0f, 0.4f, 0.0f};  // where it is shot from, off the aim
    };
    const Case cases[] = {
        {0.0f, false, true},   // stays where it was aimed at
        {2.0f, false, false},  // aimed two cells off: the blast falls short of it
        {-1.0f, true, true},   // hops into the spot aimed at
        {0.0f, true, false},   // hops away from the spot to the next cell
        // Shot across the rows, over the character's head, at the next cell: the flame tips
        // nose down as it lands, and its blast still takes only that cell.
        {-1.0f, false, false, {2.0f, 0.4f, 2.0f}},
        {1.0f, false, false, {-2.0f, 0.4f, -2.0f}},
    };
    for (const Case& c : cases) {
        TankRange r;
        LogCapture capture;
        ASSERT_TRUE(r.w.WaitUntilStanding());
        glm::vec3 aim = r.w.position() + glm::vec3(0.0f, 0.0f, c.aimZ);
        r.Shoot(aim + c.from, aim);
        if (c.hops) {
            r.w.t->input().SetAxis("Horizontal", 1.0f);
            r.w.t.Step();
            r.w.t->input().SetAxis("Horizontal", 0.0f);
        }
        r.w.t.StepSeconds(2.0);
        EXPECT_EQ(PlayerStatus::playStatus == PlayStatus::Dead, c.dies) << c.aimZ << " " << c.hops;
        EXPECT_EQ(capture.Contains("Die for Bombed"), c.dies) << c.aimZ << " " << c.hops;
    }
}

// The blast destroys the hostile objects caught in it and earns the achievement for it, but never
// the tank that fired, nor a creature disguised since it came into the zone.
TEST(FlameBullet, TheBlastDestroysEnemiesButNotItsShooterNorTheDisguised) {
    TankRange r;
    auto platform = std::make_shared<testing::RecordingPlatform>();
    GameServicesPlatform::Activate(platform);
    r.w.t->CreateObject("AchievementManager")->AddComponent<AchievementManager>();
    auto enemy = [&](const char* name, float z) {
        SceneObject* object = r.w.t->CreateObject(name);
        object->tag = "Enemy";
        object->SetPosition({8.0f, 0.5f, z});
        object->AddComponent<BoxCollider>()->size = glm::vec3(0.3f);
        auto* body = object->AddComponent<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return Ref<SceneObject>(object);
    };
    // Beside the flight, inside the blast's reach.
    Ref<SceneObject> shooter = enemy("Shooter", -0.5f);
    Ref<SceneObject> other = enemy("Other", 0.5f);
    Ref<SceneObject> woman = enemy("Woman", -0.5f);
    woman->SetPosition({7.8f, 0.5f, 0.5f});
    FlameBullet& bullet = r.Shoot({11.0f, 0.8f, 0.0f}, {8.0f, 0.0f, 0.0f}, shooter.get());
    auto listed = [&](const Ref<SceneObject>& o) {
        return std::find(bullet.enemies.begin(), bullet.enemies.end(), o.get()) != bullet.enemies.end();
    };
    for (int frame = 0; frame < 120 && !listed(woman); ++frame) r.w.t.Step();
    ASSERT_TRUE(listed(woman) && listed(other));
    EXPECT_FALSE(listed(shooter));
    ASSERT_FALSE(bullet.spent);
    woman->tag = "EnemyWoman";
    r.w.t.StepSeconds(1.5);
    ASSERT_TRUE(bullet.spent);
    EXPECT_FALSE(other) << "dissolved and gone";
    EXPECT_TRUE(shooter);
    EXPECT_TRUE(woman);
    EXPECT_EQ(std::count(platform->unlocked.begin(), platform->unlocked.end(), "DontShootAlly"), 1);
}

}  // namespace
}  // namespace grue
