#include <gtest/gtest.h>

#include "content/player/PlayerTuning.h"
#include "content/terrain/TerrainThemes.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "player/Player.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"
#include "world/FollowPlayer.h"
#include "world/MovingObject.h"
#include "world/MovingObjectSpawner.h"
#include "world/PerlinNoiseLight.h"
#include "world/RoadModel.h"
#include "world/TerrainPattern.h"

namespace grue {
namespace {

// A view rig following a bare model on a 1080 x 2340 portrait screen.
class FollowCamera : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerStatus::playStatus = PlayStatus::Playing;
        model = t->CreateObject("Model");
        player = playerObject->AddComponent<Player>();
        player->m_transform = model;
        rig = t->CreateObject("Rig");
        follow = rig->AddComponent<FollowPlayer>();
        follow->player = player;
        follow->offset = glm::vec3(-4.0f, 9.0f, 0.0f);
        follow->smoothness = 1.0f;
        follow->edgeDis = 10.0f;
    }

    testing::TestEngine t;
    std::shared_ptr<SceneObject> playerObject = SceneObject::Create("Player");
    Player* player = nullptr;
    SceneObject* model = nullptr;
    SceneObject* rig = nullptr;
    FollowPlayer* follow = nullptr;
};

TEST_F(FollowCamera, ShiftsTheViewInOnlyAsFarAsTheStripEdgeWouldShow) {
    struct Case {
        float modelZ;
        float shift;
    };
    // The view needs 6.333 / (2340 / 1080) = 2.923 units each side.
    const Case cases[] = {{0.0f, 0.0f}, {-7.0f, 0.0f}, {-7.2f, 0.123f}, {-9.0f, 1.923f}, {9.0f, -1.923f}};
    t.Step();
    EXPECT_NEAR(follow->shiftDis, 2.923f, 1e-3f);
    for (const Case& c : cases) {
        model->SetPosition({3.0f, 0.5f, c.modelZ});
        t.Step();
        EXPECT_NEAR(follow->offset.z, c.shift, 1e-3f) << c.modelZ;
        EXPECT_NEAR(rig->position().z, c.modelZ + c.shift, 1e-3f) << c.modelZ;
    }
}

TEST_F(FollowCamera, AWiderScreenNeedsMoreRoom) {
    t.Step();
    t->SetScreenSize(1080, 1080);
    model->SetPosition({3.0f, 0.5f, -9.0f});
    t.Step();
    EXPECT_NEAR(follow->shiftDis, 6.333f, 1e-4f);
    EXPECT_NEAR(follow->offset.z, 5.333f, 1e-3f);
}

TEST_F(FollowCamera, EasesByAFixedFractionPerFrame) {
    follow->smoothness = 0.25f;
    follow->edgeDis = 0.0f;
    model->SetPosition({2.0f, 0.0f, 0.0f});
    t.Step();
    EXPECT_EQ(rig->position(), glm::vec3(-2.0f, 9.0f, 0.0f));  // placed at once before the first frame
    model->SetPosition({6.0f, 0.0f, 0.0f});
    t.Step();
    EXPECT_NEAR(rig->position().x, -1.0f, 1e-5f);
    t.Step();
    EXPECT_NEAR(rig->position().x, -0.25f, 1e-5f);
}

TEST_F(FollowCamera, HoldsStillAfterDeathBehindTheStripAndWithoutSmoothness) {
    struct Case {
        PlayStatus status;
        float modelX;
        float smoothness;
    };
    const Case cases[] = {
        {PlayStatus::Dead, 5.0f, 1.0f},
        {PlayStatus::Playing, -1.0f, 1.0f},
        {PlayStatus::Playing, 5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        PlayerStatus::playStatus = PlayStatus::Playing;
        follow->smoothness = 1.0f;
        model->SetPosition({0.0f, 0.0f, 0.0f});
        t.Step();
        glm::vec3 before = rig->position();
        PlayerStatus::playStatus = c.status;
        follow->smoothness = c.smoothness;
        model->SetPosition({c.modelX, -3.0f, 0.0f});
        t.Step(3);
        EXPECT_EQ(rig->position(), before) << c.modelX;
    }
}

// A lane as the themes send vehicles along it: how far out its spawn point lies, and each kind's
// speed and half length.
struct Lane {
    float spawnZ;
    float speed;
    float halfLength;
};

std::vector<Lane> ThemeLanes() {
    std::vector<Lane> lanes;
    for (const auto& theme : AllTerrainPatterns()) {
        float spawnZ = 0.0f;
        for (const auto& floor : theme->floors) {
            auto* spawner = floor->GetComponent<MovingObjectSpawner>();
            if (floor->GetComponent<RoadModel>()->roadType == RoadModel::RoadType::DangerFloor && spawner)
                spawnZ = std::abs(spawner->spawnPos->localPosition.z);
        }
        for (const auto& kind : theme->dangerFloorSpawnDatas) {
            auto* mover = kind.isMoving ? kind.objModel->GetComponent<MovingObject>() : nullptr;
            if (mover) lanes.push_back({spawnZ, mover->speed, mover->HalfLength()});
        }
    }
    return lanes;
}

// The shipped view rig, settled on the Grue wherever it stands, in portrait and landscape windows:
// a vehicle on the Grue's row or the two ahead, coming from either side at any theme's speed, is
// on its way and in the picture a second before its front reaches the Grue's cell.
TEST(FollowCameraFraming, AVehicleIsInSightASecondBeforeItReachesTheGruesColumn) {
    testing::TestEngine t;
    PlayerStatus::playStatus = PlayStatus::Playing;
    std::shared_ptr<SceneObject> playerObject = SceneObject::Create("Player");
    Player* player = playerObject->AddComponent<Player>();
    SceneObject* model = t->CreateObject("Model");
    player->m_transform = model;
    SceneObject* rig = t->CreateObject("Rig");
    auto* follow = rig->AddComponent<FollowPlayer>();
    ConfigureFollowPlayer(*follow);
    follow->player = player;
    follow->smoothness = 1.0f;  // where the easing settles
    SceneObject* eye = t->CreateObject("Camera", rig);
    auto* camera = eye->AddComponent<Camera>();
    ConfigureFollowCamera(*camera);
    const std::vector<Lane> lanes = ThemeLanes();
    ASSERT_FALSE(lanes.empty());
    constexpr float kWarning = 1.0f;        // seconds
    constexpr float kVehicleMiddle = 0.5f;  // vehicles are a unit tall
    for (glm::ivec2 screen : {glm::ivec2(1080, 2340), glm::ivec2(540, 1170), glm::ivec2(2340, 1080)}) {
        t->SetScreenSize(screen.x, screen.y);
        float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
        for (int cell = -10; cell <= 10; ++cell) {
            model->SetPosition({5.0f, 0.5f, static_cast<float>(cell)});
            t.Step(2);
            glm::mat4 view = camera->projectionMatrix(aspect) * camera->viewMatrix();
            for (const Lane& lane : lanes) {
                for (float side : {-1.0f, 1.0f}) {
                    // The front a second before it reaches the near side of the Grue's cell...
                    float front = static_cast<float>(cell) + side * (0.5f + lane.speed * kWarning);
                    // ...where the vehicle already is: it comes in at most two cells inside its point.
                    EXPECT_LE(side * front, lane.spawnZ - 2.0f - lane.halfLength)
                        << "appears too near, cell " << cell << " speed " << lane.speed;
                    for (int row = 0; row <= 2; ++row) {
                        glm::vec4 clip =
                            view * glm::vec4(5.0f + static_cast<float>(row), kVehicleMiddle, front, 1.0f);
                        glm::vec3 ndc = glm::vec3(clip) / clip.w;
                        EXPECT_TRUE(clip.w > 0.0f && std::abs(ndc.x) <= 1.0f && std::abs(ndc.y) <= 1.0f)
                            << screen.x << "x" << screen.y << " cell " << cell << " row +" << row << " side "
                            << side << " speed " << lane.speed << " at " << ndc.x << "," << ndc.y;
                    }
                }
            }
        }
    }
}

// Taller screens open the view to keep its width across; wide ones close it to the floor set, so
// a landscape window shows the Grue larger, not more of the strip's surroundings.
TEST(FollowCameraFraming, TheFieldOfViewFollowsTheScreenShape) {
    testing::TestEngine t;
    auto* camera = t->CreateObject("Camera")->AddComponent<Camera>();
    ConfigureFollowCamera(*camera);
    struct Case {
        glm::ivec2 screen;
        float low;
        float high;
    };
    const Case cases[] = {
        {{1080, 2340}, 54.99f, 55.01f},
        {{1080, 2520}, 57.0f, 59.0f},
        {{1080, 1080}, 34.99f, 35.01f},
        {{2340, 1080}, 34.99f, 35.01f},
    };
    for (const Case& c : cases) {
        t->SetScreenSize(c.screen.x, c.screen.y);
        t.Step();
        EXPECT_GE(camera->fieldOfView, c.low) << c.screen.x << "x" << c.screen.y;
        EXPECT_LE(camera->fieldOfView, c.high) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(PerlinNoiseLight, FlickersWithinItsRangeAndStaysSteadyWhenTheRangeIsEmpty) {
    testing::TestEngine t;
    SceneObject* lamp = t->CreateObject("Lamp");
    Light* light = lamp->AddComponent<Light>();
    auto* flicker = lamp->AddComponent<PerlinNoiseLight>();
    flicker->minIntensity = 0.5f;
    flicker->maxIntensity = 1.5f;
    flicker->blinkSpeed = 2.0f;
    float lowest = 2.0f;
    float highest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        t.Step();
        lowest = std::min(lowest, light->intensity);
        highest = std::max(highest, light->intensity);
    }
    EXPECT_GE(lowest, 0.5f);
    EXPECT_LE(highest, 1.5f);
    EXPECT_GT(highest - lowest, 0.2f);

    flicker->minIntensity = flicker->maxIntensity = 0.8f;
    t.Step(30);
    EXPECT_FLOAT_EQ(light->intensity, 0.8f);
}

TEST(PerlinNoise, IsAHalfAtLatticePointsAndSmoothBetween) {
    for (float x : {0.0f, 1.0f, 7.0f, 130.0f}) EXPECT_FLOAT_EQ(PerlinNoise(x, 0.0f), 0.5f);
    for (float x = 0.0f; x < 20.0f; x += 0.01f) {
        EXPECT_LT(std::abs(PerlinNoise(x + 0.01f, 0.0f) - PerlinNoise(x, 0.0f)), 0.05f) << x;
    }
}

}  // namespace
}  // namespace grue
