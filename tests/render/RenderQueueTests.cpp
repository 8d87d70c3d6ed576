#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/RenderQueue.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// A camera at the origin looking along +x (the strip's forward), and boxes placed before it.
class RenderQueueTest : public ::testing::Test {
protected:
    RenderQueueTest() {
        cameraObject_ = test_->CreateObject("Main Camera");
        cameraObject_->tag = Camera::kMainCameraTag;
        cameraObject_->SetRotation(LookRotation({1, 0, 0}));
        camera_ = cameraObject_->AddComponent<Camera>();
    }

    MeshRenderer* Box(const std::string& name, glm::vec3 position,
                      std::shared_ptr<const Mesh> mesh = nullptr) {
        SceneObject* object = test_->CreateObject(name);
        object->localPosition = position;
        return object->AddComponent<MeshRenderer>(mesh ? mesh : cube_, Material());
    }

    RenderQueue Build(const Camera& camera) {
        glm::mat4 viewProjection = camera.projectionMatrix(0.5f) * camera.viewMatrix();
        RenderQueue::View view{viewProjection, camera.gameObject()->position(),
                               [&camera](int layer) { return camera.DrawsLayer(layer); }, false};
        return RenderQueue::Build(test_->FindObjectsOfType<MeshRenderer>(), view);
    }

    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> names;
        for (const DrawItem& item : items) names.push_back(item.renderer->gameObject()->name());
        return names;
    }

    testing::TestEngine test_;
    std::shared_ptr<const Mesh> cube_ = MeshShapes::Box(glm::vec3(1.0f));
    SceneObject* cameraObject_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(RenderQueueTest, TheMainCameraNeverDrawsTheHiddenLayer) {
    int hidden = LayerMask::NameToLayer("Hidden");
    ASSERT_GE(hidden, 0);
    Box("shown", {5, 0, 0});
    Box("waiting", {6, 0, 0})->gameObject()->layer = hidden;
    camera_->cullingMask = ~0;
    EXPECT_EQ(Names(Build(*camera_).opaque), std::vector<std::string>{"shown"});

    // Another camera sees it when its mask says so.
    cameraObject_->tag = "Untagged";
    EXPECT_EQ(Build(*camera_).opaque.size(), 2u);
    camera_->cullingMask = ~(1 << hidden);
    EXPECT_EQ(Names(Build(*camera_).opaque), std::vector<std::string>{"shown"});
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderQueueTest, OnlyWhatTheViewCanSeeIsDrawn) {
    Box("ahead", {5, 0, 0});
    Box("behind", {-5, 0, 0});
    Box("far off to the side", {5, 0, 40});
    EXPECT_EQ(Names(Build(*camera_).opaque), std::vector<std::string>{"ahead"});
}

TEST_F(RenderQueueTest, FadedAndDissolvedModelsLeaveTheOpaquePass) {
    Box("solid", {4, 0, 0});
    Box("gone", {5, 0, 0})->material().SetFloat(Material::kDissolveOffset, 1.0f);
    Box("clear", {6, 0, 0})->material().SetFloat(Material::kAlphaOffset, 0.0f);
    Box("fading", {7, 0, 0})->material().SetFloat(Material::kAlphaOffset, 0.4f);
    Box("glass", {8, 0, 0})->material().SetColor(glm::vec4(1, 1, 1, 0.5f));
    Box("half dissolved", {9, 0, 0})->material().SetFloat(Material::kDissolveOffset, 0.5f);
    RenderQueue queue = Build(*camera_);
    EXPECT_EQ(Names(queue.opaque), (std::vector<std::string>{"solid", "half dissolved"}));
    // Far to near, so nearer glass blends over what lies behind it.
    EXPECT_EQ(Names(queue.transparent), (std::vector<std::string>{"glass", "fading"}));
    EXPECT_FLOAT_EQ(RenderQueue::DrawColour(queue.transparent[1].renderer->material()).a, 0.4f);
}

TEST_F(RenderQueueTest, OpaqueItemsSharingAMeshFormOneBatchNearestFirst) {
    auto other = MeshShapes::Box(glm::vec3(0.5f));
    Box("far cube", {9, 0, 0});
    Box("small", {6, 0, 0}, other);
    Box("near cube", {3, 0, 0});
    RenderQueue queue = Build(*camera_);
    ASSERT_EQ(queue.opaque.size(), 3u);
    std::vector<std::string> names = Names(queue.opaque);
    auto near = std::find(names.begin(), names.end(), "near cube");
    ASSERT_NE(near + 1, names.end());
    EXPECT_EQ(*(near + 1), "far cube");
    EXPECT_TRUE(
        RenderQueue::SameBatch(queue.opaque[near - names.begin()], queue.opaque[near - names.begin() + 1]));
}

// A floor draws after the things standing on it, so the depth test turns its covered pixels
// away before they are shaded.
TEST_F(RenderQueueTest, WideFloorsDrawAfterWhatStandsOnThem) {
    Box("floor", {6, -1, 0})->gameObject()->localScale = glm::vec3(10, 1, 10);
    Box("far cube", {9, 0, 0});
    Box("near cube", {3, 0, 0});
    EXPECT_EQ(Names(Build(*camera_).opaque), (std::vector<std::string>{"near cube", "far cube", "floor"}));
}

TEST_F(RenderQueueTest, EachPartOfASplitMeshUsesItsOwnMaterial) {
    auto parts = std::make_shared<Mesh>(cube_->vertices(), cube_->indices());
    parts->SetSubMeshes({{0, 30}, {30, 6}});
    MeshRenderer* renderer = Box("two parts", {5, 0, 0}, parts);
    renderer->materials.push_back(Material(glm::vec4(1, 0, 0, 1)));
    RenderQueue queue = Build(*camera_);
    ASSERT_EQ(queue.opaque.size(), 2u);
    for (const DrawItem& item : queue.opaque) {
        EXPECT_EQ(item.material, &renderer->materials[item.subMesh.firstIndex == 0 ? 0 : 1]);
    }
    // A third part with no material of its own takes the last one.
    parts->SetSubMeshes({{0, 12}, {12, 12}, {24, 12}});
    queue = Build(*camera_);
    ASSERT_EQ(queue.opaque.size(), 3u);
    EXPECT_EQ(queue.opaque.back().material, &renderer->materials[1]);
}

TEST_F(RenderQueueTest, ViewMatrixKeepsThePlayersRightOnTheRightOfThePicture) {
    // The world is left-handed: looking along +x, the player's right is -z.
    glm::mat4 viewProjection = camera_->projectionMatrix(0.5f) * camera_->viewMatrix();
    glm::vec4 right = viewProjection * glm::vec4(5, 0, -1, 1);
    glm::vec4 up = viewProjection * glm::vec4(5, 1, 0, 1);
    EXPECT_GT(right.x / right.w, 0.0f);
    EXPECT_GT(up.y / up.w, 0.0f);
    EXPECT_LT(right.z / right.w, 1.0f);
}

}  // namespace
}  // namespace grue
