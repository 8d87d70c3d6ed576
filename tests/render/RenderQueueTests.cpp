#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <set>
#include <stdexcept>
#include <utility>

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

// A strip of unit cells along z, each its own colour, as a floor is.
std::shared_ptr<Mesh> CellStrip(int cells) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int z = 0; z < cells; ++z) {
        float lo = static_cast<float>(z) - cells * 0.5f, hi = lo + 1.0f;
        glm::vec3 corners[4] = {{-0.5f, 0, lo}, {0.5f, 0, lo}, {0.5f, 0, hi}, {-0.5f, 0, hi}};
        glm::vec4 colour(static_cast<float>(z) / cells, 0, 0, 1);
        glm::vec4 colours[4] = {colour, colour, colour, colour};
        MeshShapes::AddQuad(vertices, indices, corners, {0, 1, 0}, colours);
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

using Triangle = std::array<std::pair<std::array<float, 3>, float>, 3>;

std::multiset<Triangle> Triangles(const Mesh& mesh, SubMesh range) {
    std::multiset<Triangle> triangles;
    for (std::uint32_t t = range.firstIndex; t < range.firstIndex + range.indexCount; t += 3) {
        Triangle triangle;
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = mesh.vertices()[mesh.indices()[t + k]];
            triangle[k] = {{v.position.x, v.position.y, v.position.z}, v.colour.r};
        }
        triangles.insert(triangle);
    }
    return triangles;
}

// The pieces hold every triangle once, each in its own bounds and its own run of vertices (the
// software renderer lights every vertex between a draw's lowest and highest index).
TEST(MeshPieces, EveryTriangleLandsInOnePieceWithItsOwnVertices) {
    auto whole = CellStrip(10);
    auto split = CellStrip(10);
    split->SplitIntoPieces({4.0f, 4.0f});
    EXPECT_EQ(Triangles(*split, split->subMeshes().front()), Triangles(*whole, whole->subMeshes().front()));
    ASSERT_EQ(split->pieces().size(), 3u);  // cells centred on -4, 0 and 4
    std::uint32_t lowestFree = 0;
    for (const MeshPiece& piece : split->pieces()) {
        std::uint32_t lo = UINT32_MAX, hi = 0;
        for (std::uint32_t t = piece.range.firstIndex; t < piece.range.firstIndex + piece.range.indexCount;
             ++t) {
            std::uint32_t i = split->indices()[t];
            lo = std::min(lo, i);
            hi = std::max(hi, i);
            glm::vec3 p = split->vertices()[i].position;
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(p, piece.boundsMin)) &&
                        glm::all(glm::lessThanEqual(p, piece.boundsMax)));
        }
        EXPECT_EQ(lo, lowestFree) << "each piece's vertices follow the last piece's";
        lowestFree = hi + 1;
        EXPECT_LE(piece.boundsMax.z - piece.boundsMin.z, 5.0f);
    }
    EXPECT_EQ(lowestFree, split->vertices().size());

    auto parts = CellStrip(2);
    parts->SetSubMeshes({{0, 6}, {6, 6}});
    EXPECT_THROW(parts->SplitIntoPieces({4.0f, 4.0f}), std::logic_error);
    EXPECT_THROW(split->SetSubMeshes({{0, 6}}), std::logic_error);
}

// A floor far wider than the view draws only the pieces the view sees; they still draw last, as
// parts of a floor, and the same piece of two floors makes one instanced draw.
TEST_F(RenderQueueTest, AFloorInPiecesDrawsOnlyThePiecesInView) {
    auto floor = CellStrip(60);
    floor->SplitIntoPieces({4.0f, 4.0f});
    Box("floor", {20, -1, 0}, floor);
    Box("twin floor", {20, -1, 0}, floor);
    Box("cube", {9, 0, 0});
    RenderQueue queue = Build(*camera_);
    ASSERT_GT(queue.opaque.size(), 5u) << "a few pieces of each floor show";
    EXPECT_EQ(queue.opaque.front().renderer->gameObject()->name(), "cube");
    std::set<std::uint32_t> pieces;
    for (std::size_t i = 1; i < queue.opaque.size(); ++i) {
        const DrawItem& item = queue.opaque[i];
        EXPECT_TRUE(item.wide);
        pieces.insert(item.subMesh.firstIndex);
        if (i % 2 == 0) EXPECT_TRUE(RenderQueue::SameBatch(queue.opaque[i - 1], item));
    }
    EXPECT_EQ(queue.opaque.size(), 1 + 2 * pieces.size());
    EXPECT_LT(pieces.size(), floor->pieces().size() / 2) << "the pieces far off to the sides stay out";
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
