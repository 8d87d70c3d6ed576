#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/string_cast.hpp>
#include <limits>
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

// A unit box whose six faces are its facing runs, in the box's own order (-x, +x, -y, +y, -z, +z).
std::shared_ptr<Mesh> BoxInFacingRuns() {
    auto box = std::make_shared<Mesh>(*MeshShapes::Box(glm::vec3(1.0f)));
    std::vector<FacingRun> runs;
    for (std::uint32_t face = 0; face < 6; ++face)
        runs.push_back({{face * 6, 6}, box->vertices()[box->indices()[face * 6]].normal});
    box->SetFacingRuns(runs);
    return box;
}

// A view draws the shortest stretch holding every face turned to it, from a point or from a sun.
TEST(MeshFacingRuns, AViewDrawsTheStretchOfFacesTurnedToIt) {
    auto box = BoxInFacingRuns();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        glm::vec4 viewer;
        std::uint32_t firstFace, faces;
    } cases[] = {
        {{9, 0, 0, 1}, 1, 1},           // +x only
        {{-9, 0, 0, 1}, 0, 1},          // -x only
        {{9, 9, 0, 1}, 1, 3},           // +x and +y, with -y between them
        {{-9, 0, -9, 1}, 0, 5},         // -x and -z, everything between
        {{0.1f, 3, -0.1f, 0}, 1, 4},    // a sun above, a little to +x and -z: +x, the top and -z
        {{0, 3, 0, 0}, 0, 6},           // straight above: the sides lie edge-on, and are kept
        {{0.2f, 0.1f, 0, 1}, 0, 0},     // inside the box: nothing
        {{0.5f, 0.4f, 0.4f, 1}, 1, 1},  // on the +x face's plane: kept, never lost to rounding
        {{nan, 0, 0, 1}, 0, 6},         // no viewer to speak of: everything
    };
    for (const Case& c : cases) {
        SubMesh stretch = box->FacingStretch(c.viewer);
        EXPECT_EQ(stretch.firstIndex, c.faces ? c.firstFace * 6 : 0) << glm::to_string(c.viewer);
        EXPECT_EQ(stretch.indexCount, c.faces * 6) << glm::to_string(c.viewer);
    }
    EXPECT_FLOAT_EQ(box->facingRuns()[1].plane, 0.5f) << "the run's nearest plane is measured";
    EXPECT_FLOAT_EQ(box->facingRuns()[0].plane, 0.5f) << "along its own normal";

    Mesh plain = *MeshShapes::Box(glm::vec3(1.0f));
    EXPECT_EQ(plain.FacingStretch({9, 0, 0, 1}).indexCount, 36u) << "without runs, the whole mesh";
    EXPECT_THROW(plain.SetFacingRuns({{{0, 6}}, {{12, 24}}}), std::invalid_argument) << "a gap";
    EXPECT_THROW(plain.SetFacingRuns({{{0, 30}}}), std::invalid_argument) << "short of the end";
    EXPECT_THROW(plain.SetFacingRuns({{{0, 42}}}), std::out_of_range);
    EXPECT_THROW(box->SetSubMeshes({{0, 6}, {6, 30}}), std::logic_error);
    plain.SetSubMeshes({{0, 6}, {6, 30}});
    EXPECT_THROW(plain.SetFacingRuns({{{0, 36}}}), std::logic_error);
    box->SplitIntoPieces({4.0f, 4.0f});
    EXPECT_TRUE(box->facingRuns().empty()) << "pieces regroup the faces";
}

// Each object draws the faces turned to the camera, in its own space however it is turned; to
// the sun's view the faces toward the sun; a dissolving model both sides, its inner faces showing.
TEST_F(RenderQueueTest, ObjectsDrawOnlyTheFacesTurnedToTheView) {
    auto box = BoxInFacingRuns();
    Box("ahead", {5, 0, 0}, box);
    MeshRenderer* turned = Box("turned", {8, 0, 1.5f}, box);
    turned->gameObject()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    turned->gameObject()->localScale = {-1, 1, 1};
    MeshRenderer* dissolving = Box("dissolving", {8, 0, -1.5f}, box);
    dissolving->materials[0].SetFloat(Material::kDissolveOffset, 0.5f);
    auto stretch = [&](const RenderQueue& queue, const std::string& name) {
        for (const DrawItem& item : queue.opaque)
            if (item.renderer->gameObject()->name() == name) return item.subMesh;
        return SubMesh{0, 0};
    };
    RenderQueue queue = Build(*camera_);
    // The camera at the origin looks along +x at the box ahead: its -x face, the first run.
    EXPECT_EQ(stretch(queue, "ahead").firstIndex, 0u);
    EXPECT_EQ(stretch(queue, "ahead").indexCount, 6u);
    EXPECT_EQ(stretch(queue, "dissolving").indexCount, 36u);
    // Turned a quarter and mirrored, it shows the camera its own -x and -z: the first run to the
    // fifth.
    EXPECT_EQ(stretch(queue, "turned").firstIndex, 0u);
    EXPECT_EQ(stretch(queue, "turned").indexCount, 30u);

    // A sun high to the +x and -z sides sees those faces and the top (the second run to the
    // fifth), the dissolving model's too.
    glm::mat4 sunView = glm::ortho(-20.0f, 20.0f, -20.0f, 20.0f, 0.0f, 40.0f) *
                        glm::lookAt(glm::vec3(11, 20, -4), glm::vec3(5, 0, 0), glm::vec3(1, 0, 0));
    RenderQueue::View sun{sunView, {0, 0, 0}, [](int) { return true; }, true};
    RenderQueue casters = RenderQueue::Build(test_->FindObjectsOfType<MeshRenderer>(), sun);
    ASSERT_EQ(casters.opaque.size(), 3u);
    for (const DrawItem& item : casters.opaque) {
        std::string name = item.renderer->gameObject()->name();
        bool mirrored = name == "turned";
        // Turned and mirrored, its own -x, top and +z face that way instead: every run.
        EXPECT_EQ(item.subMesh.firstIndex, mirrored ? 0u : 6u) << name;
        EXPECT_EQ(item.subMesh.indexCount, mirrored ? 36u : 24u) << name;
    }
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
