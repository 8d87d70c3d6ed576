#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "content/visuals/GlitchOverlay.h"
#include "content/visuals/VoxelModel.h"
#include "effects/GifUtil.h"
#include "platform/app/Window.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/AmbientLight.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/PostProcessing.h"
#include "platform/render/RenderPipeline.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/PostShaderSources.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/ui/UISystem.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The renderer drawing into an offscreen GL context (SDL's offscreen driver on Mesa's software
// renderer, no display needed). Skipped on machines without any GL.
class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        try {
            window_ = std::make_unique<Window>("render test", glm::ivec2(96, 192));
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no offscreen GL here: " << e.what();
        }
        renderer_ = std::make_unique<GlRenderer>(test_.engine(), window_->drawableSize());
        SceneObject* camera = test_->CreateObject("Main Camera");
        camera->tag = Camera::kMainCameraTag;
        camera->SetRotation(LookRotation({1, 0, 0}));
        camera->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
        // Plain white light from everywhere: every surface shows its own colour.
        auto* ambient = test_->CreateObject("Ambient")->AddComponent<AmbientLight>();
        ambient->skyColor = ambient->groundColor = glm::vec3(1.0f);
    }

    MeshRenderer* Box(glm::vec3 position, glm::vec4 colour) {
        SceneObject* box = test_->CreateObject("Box");
        box->localPosition = position;
        return box->AddComponent<MeshRenderer>(MeshShapes::Box(glm::vec3(1.0f)), Material(colour));
    }

    Image Draw() {
        test_.Step();
        return renderer_->CaptureScreen();
    }

    // The shadow tests' stage: a white floor `size` metres across, its top at `top`, seen
    // straight down from 8 m above the origin's row.
    MeshRenderer* FloorSeenFromAbove(float top, float size) {
        SceneObject* camera = test_.engine().FindWithTag(Camera::kMainCameraTag);
        camera->localPosition = {6, 8, 0};
        camera->SetRotation(LookRotation({0, -1, 0}, {1, 0, 0}));
        MeshRenderer* floor = Box({6, top - 0.5f, 0}, {1, 1, 1, 1});
        floor->gameObject()->localScale = glm::vec3(size, 1, size);
        floor->castShadows = false;
        return floor;
    }

    Light* ShadowingSun(const glm::vec3& direction, float intensity) {
        SceneObject* sun = test_->CreateObject("Sun");
        glm::vec3 forward = glm::normalize(direction);
        sun->SetRotation(
            LookRotation(forward, std::abs(forward.y) > 0.99f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0)));
        auto* light = sun->AddComponent<Light>();
        light->shadows = true;
        light->intensity = intensity;
        return light;
    }

    void GreySky() {
        auto* ambient = test_.engine().FindObjectOfType<AmbientLight>();
        ambient->skyColor = ambient->groundColor = glm::vec3(0.5f);
    }

    // Mean position of the pixels close to a colour, or (-1, -1) when there are none.
    static glm::vec2 Centre(const Image& image, glm::u8vec4 colour) {
        glm::vec2 sum(0.0f);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                glm::ivec4 d = glm::abs(glm::ivec4(image.At(x, y)) - glm::ivec4(colour));
                if (d.r + d.g + d.b > 30) continue;
                sum += glm::vec2(x, y);
                ++n;
            }
        return n ? sum / static_cast<float>(n) : glm::vec2(-1.0f);
    }

    // How many pixels two pictures of one size differ in, and how many colours the first shows.
    static std::pair<int, std::size_t> Compare(const Image& a, const Image& b) {
        int differing = 0;
        std::set<std::uint32_t> colours;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                glm::u8vec4 p = a.At(x, y);
                if (p != b.At(x, y)) ++differing;
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        return {differing, colours.size()};
    }

    testing::TestEngine test_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(GlRendererTest, ThePictureIsTheRightWayRoundAndUp) {
    Box({6, 0, -1.2f}, {1, 0, 0, 1});  // to the player's right (-z)
    Box({6, 2.0f, 0}, {0, 0, 1, 1});   // above the line of sight
    Image shot = Draw();
    glm::vec2 red = Centre(shot, {255, 0, 0, 255});
    glm::vec2 blue = Centre(shot, {0, 0, 255, 255});
    ASSERT_GE(red.x, 0.0f);
    ASSERT_GE(blue.x, 0.0f);
    EXPECT_GT(red.x, shot.width() / 2.0f);
    EXPECT_LT(blue.y, shot.height() / 2.0f);  // rows run top-down in the capture
    EXPECT_EQ(shot.At(0, 0), glm::u8vec4(0, 0, 0, 255));
}

TEST_F(GlRendererTest, HiddenAndDissolvedModelsDrawNothing) {
    MeshRenderer* waiting = Box({6, 0, 0}, {0, 1, 0, 1});
    waiting->gameObject()->layer = LayerMask::NameToLayer("Hidden");
    MeshRenderer* dissolved = Box({6, 0, 1.5f}, {1, 0, 0, 1});
    dissolved->material().SetFloat(Material::kDissolveOffset, 1.0f);
    Image shot = Draw();
    EXPECT_EQ(Centre(shot, {0, 255, 0, 255}).x, -1.0f);
    EXPECT_EQ(Centre(shot, {255, 0, 0, 255}).x, -1.0f);

    waiting->gameObject()->layer = 0;
    dissolved->material().SetFloat(Material::kDissolveOffset, 0.0f);
    shot = Draw();
    EXPECT_GE(Centre(shot, {0, 255, 0, 255}).x, 0.0f);
    EXPECT_GE(Centre(shot, {255, 0, 0, 255}).x, 0.0f);
}

TEST_F(GlRendererTest, AHalfFadedModelBlendsOverWhatIsBehind) {
    Box({9, 0, 0}, {0, 0, 1, 1})->gameObject()->localScale = glm::vec3(1, 4, 4);
    Box({5, 0, 0}, {1, 0, 0, 1})->material().SetFloat(Material::kAlphaOffset, 0.5f);
    Image shot = Draw();
    glm::u8vec4 middle = shot.At(shot.width() / 2, shot.height() / 2);
    EXPECT_NEAR(middle.r, 128, 3);
    EXPECT_NEAR(middle.b, 128, 3);
    EXPECT_EQ(middle.a, 255);
}

TEST_F(GlRendererTest, TheCaptureHasTheQualityLevelsSize) {
    renderer_->SetRenderScale(0.5f);
    Image shot = Draw();
    EXPECT_EQ(shot.width(), 48);
    EXPECT_EQ(shot.height(), 96);
}

// Below full scale the picture is copied onto the window: it covers the whole window, the right
// way up, scaled smoothly, into a window with a depth buffer or without.
TEST_F(GlRendererTest, AHalfScalePictureFillsTheWindowUpAndSmooth) {
    test_.engine().FindWithTag(Camera::kMainCameraTag)->GetComponent<Camera>()->backgroundColor = {0.5f, 0.5f,
                                                                                                   0.5f, 1};
    Box({6, 0, -1.2f}, {1, 0, 0, 1});
    Box({6, 2.0f, 0}, {0, 0, 1, 1});
    for (WindowDepth depth : {WindowDepth::Kept, WindowDepth::None}) {
        renderer_.reset();
        window_ = std::make_unique<Window>("render test", glm::ivec2(96, 192), depth);
        renderer_ = std::make_unique<GlRenderer>(test_.engine(), window_->drawableSize());
        renderer_->SetRenderScale(0.5f);
        test_.Step();
        glm::ivec2 size = window_->drawableSize();
        std::vector<glm::u8vec4> rows(static_cast<std::size_t>(size.x) * size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        Image window(size.x, size.y);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                window.Set(x, size.y - 1 - y, rows[static_cast<std::size_t>(y) * size.x + x]);
        const char* what = depth == WindowDepth::Kept ? "with depth" : "without depth";
        for (glm::ivec2 corner : {glm::ivec2(0, 0), glm::ivec2(size.x - 1, 0), glm::ivec2(0, size.y - 1),
                                  glm::ivec2(size.x - 1, size.y - 1)})
            EXPECT_NEAR(window.At(corner.x, corner.y).g, 128, 3) << what;
        glm::vec2 red = Centre(window, {255, 0, 0, 255});
        glm::vec2 blue = Centre(window, {0, 0, 255, 255});
        EXPECT_GT(red.x, size.x / 2.0f) << what;
        EXPECT_GT(blue.x, 0.0f) << what;
        EXPECT_LT(blue.y, size.y / 2.0f) << what;
        // The red box's edge blends over the grey: pixels between the two show.
        int row = static_cast<int>(red.y), between = 0;
        for (int x = 0; x < size.x; ++x) {
            int r = window.At(x, row).r;
            if (window.At(x, row).g > 5 && window.At(x, row).g < 123 && r > 133 && r < 250) ++between;
        }
        EXPECT_GT(between, 0) << what;
    }
}

TEST_F(GlRendererTest, ARequestedCaptureArrivesFramesLaterAsTheFrameOfTheRequest) {
    MeshRenderer* red = Box({6, 0, -1.2f}, {1, 0, 0, 1});
    Box({6, 2.0f, 0}, {0, 0, 1, 1});
    Image drawn = Draw();
    renderer_->RequestScreenCapture();
    EXPECT_FALSE(renderer_->TryTakeCapture());
    // The frames drawn meanwhile, at another size even, leave the requested picture alone.
    red->gameObject()->localPosition = {6, 0, 1.2f};
    renderer_->SetRenderScale(0.5f);
    std::optional<Image> picture;
    for (int frame = 0; frame < 60 && !picture; ++frame) {
        test_.Step();
        picture = renderer_->TryTakeCapture();
    }
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), drawn.width());
    ASSERT_EQ(picture->height(), drawn.height());
    EXPECT_TRUE(picture->pixels() == drawn.pixels());
    test_.Step();
    EXPECT_FALSE(renderer_->TryTakeCapture());  // one picture a request
}

// A frame without a camera (the start scene) leaves the window black, whatever it showed before,
// and its capture still has the quality level's size.
TEST_F(GlRendererTest, WithoutACameraTheWindowIsBlack) {
    Box({6, 0, 0}, {0, 1, 0, 1})->gameObject()->localScale = glm::vec3(1, 10, 10);
    renderer_->SetRenderScale(0.5f);
    ASSERT_EQ(Draw().At(24, 48), glm::u8vec4(0, 255, 0, 255));
    test_.engine().FindWithTag(Camera::kMainCameraTag)->SetActive(false);
    Image shot = Draw();
    ASSERT_EQ(shot.width(), 48);
    ASSERT_EQ(shot.height(), 96);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            ASSERT_EQ(shot.At(x, y), glm::u8vec4(0, 0, 0, 255)) << x << "," << y;
}

TEST_F(GlRendererTest, ThePlayedGlitchCoversTheSceneThroughTheInterface) {
    // The interface draws over the 3D picture and takes its textures from the renderer.
    UISystem ui(test_.engine());
    renderer_->AddOverlayPass(&ui);
    ui.SetTextureResolver([this](const std::shared_ptr<Texture>& t) { return renderer_->TextureName(t); });
    test_->Adopt(MakeGlitchOverlay());
    Box({6, 0, 0}, {0, 1, 0, 1})->gameObject()->localScale = glm::vec3(1, 10, 10);
    auto differs = [](const Image& shot) {
        int other = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) other += shot.At(x, y) != glm::u8vec4(0, 255, 0, 255);
        return other;
    };
    EXPECT_EQ(differs(Draw()), 0);
    GifUtil::Instance->Play();
    EXPECT_GT(differs(Draw()), 200);
    GifUtil::Instance->Stop();
    EXPECT_EQ(differs(Draw()), 0);
    ui.ShutdownRendering();
    renderer_->RemoveOverlayPass(&ui);
}

// The scene's volume grades the picture while it is enabled and the render settings allow it; the
// broken glass, when a pass draws it, shifts and cracks the picture behind it.
TEST_F(GlRendererTest, TheVolumeGradesThePictureAndThePipelinesPassesDrawOverIt) {
    Box({6, 0, 0}, {0, 1, 0, 1})->gameObject()->localScale = glm::vec3(1, 10, 10);
    auto* volume = test_->CreateObject("Volume")->AddComponent<PostProcessVolume>();
    volume->profile.tint = glm::vec3(0.5f);
    auto middle = [this] {
        Image shot = Draw();
        return shot.At(shot.width() / 2, shot.height() / 2);
    };
    EXPECT_NEAR(middle().g, 128, 3);
    volume->SetEnabled(false);
    EXPECT_EQ(middle().g, 255);
    volume->SetEnabled(true);
    auto pipeline = std::make_shared<RenderPipelineAsset>();
    pipeline->postProcessing = false;
    GraphicsSettings::renderPipelineAsset = pipeline;
    EXPECT_EQ(middle().g, 255);

    // A pass that puts a bright glass centre over the middle of the picture.
    struct Glass : ScriptableRendererFeature, ScriptableRenderPass {
        FullScreenMaterial material{FullScreenMaterial::kBrokenGlass, Material()};
        void Create() override {
            material.values.SetColor("_Center", {0.5f, 0.5f, 0.0f, 0.0f});
            material.values.SetColor("_CrackColor", {1, 0, 1, 1});
        }
        void AddRenderPasses(std::vector<ScriptableRenderPass*>& passes) override { passes.push_back(this); }
        void Execute(RenderPassContext& context) override {
            RenderTargetHandle temporary{"_Temporary"};
            context.GetTemporaryRT(temporary);
            context.Blit(RenderTargetHandle{}, temporary, &material);
            context.Blit(temporary, RenderTargetHandle{}, nullptr);
            context.ReleaseTemporaryRT(temporary);
        }
    };
    auto glass = std::make_shared<Glass>();
    pipeline->rendererFeatures.push_back(glass);
    glm::u8vec4 cracked = middle();
    EXPECT_GT(cracked.r, 200) << "the cracks meet at the centre";
    EXPECT_GT(cracked.b, 200);
    GraphicsSettings::renderPipelineAsset = nullptr;
}

// At full scale with no full-screen pass to run, the cameras draw straight into the window; the
// picture must be the one the picture target gives: depth order, the shadow map's rebinding and
// the grading all hold.
TEST_F(GlRendererTest, DrawingStraightIntoTheWindowGivesThePictureTheTargetGives) {
    Box({9, 0, 0}, {0, 0, 1, 1})->gameObject()->localScale = glm::vec3(1, 4, 4);
    Box({6, -0.5f, 0.5f}, {1, 0, 0, 1});
    Box({7, 0.5f, -0.5f}, {0, 1, 0, 1});
    SceneObject* sun = test_->CreateObject("Sun");
    sun->SetRotation(LookRotation({1, -1, 0.5f}, {0, 1, 0}));
    sun->AddComponent<Light>()->shadows = true;
    auto volume = test_->CreateObject("Volume")->AddComponent<PostProcessVolume>();
    volume->profile.saturation = 0.5f;
    volume->profile.vignette = 0.4f;
    Image direct = Draw();
    if (!renderer_->drewIntoWindow()) GTEST_SKIP() << "this window has no depth buffer";

    // A pass that would draw makes the frame go through the picture target.
    struct Idle : ScriptableRendererFeature, ScriptableRenderPass {
        void Create() override {}
        void AddRenderPasses(std::vector<ScriptableRenderPass*>& passes) override { passes.push_back(this); }
        void Execute(RenderPassContext&) override {}
    };
    auto pipeline = std::make_shared<RenderPipelineAsset>();
    pipeline->rendererFeatures.push_back(std::make_shared<Idle>());
    GraphicsSettings::renderPipelineAsset = pipeline;
    Image targeted = Draw();
    bool direct_again = renderer_->drewIntoWindow();
    GraphicsSettings::renderPipelineAsset = nullptr;
    EXPECT_FALSE(direct_again);
    ASSERT_EQ(direct.width(), targeted.width());
    int worst = 0;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x) {
            glm::ivec4 d = glm::abs(glm::ivec4(direct.At(x, y)) - glm::ivec4(targeted.At(x, y)));
            worst = std::max({worst, d.r, d.g, d.b, d.a});
        }
    EXPECT_LE(worst, 1);
    // And not because both came out blank: the boxes, their shades and the background show.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < direct.height(); ++y)
        for (int x = 0; x < direct.width(); ++x) {
            glm::u8vec4 c = direct.At(x, y);
            colours.insert(c.r << 16 | c.g << 8 | c.b);
        }
    EXPECT_GT(colours.size(), 4u);
}

// A floor drawn in pieces looks exactly as it does whole, seen across and in part, in sun and
// shadow: no piece missing at the view's edge, no vertex coloured from another piece.
TEST_F(GlRendererTest, AFloorInPiecesLooksAsItDoesWhole) {
    VoxelGrid grid({2, 1, 40}, 1.0f);
    std::uint8_t light = grid.AddColour({0.9f, 0.8f, 0.3f, 1}), dark = grid.AddColour({0.2f, 0.5f, 0.9f, 1});
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 40; ++z) grid.Set({x, 0, z}, (x + z) % 2 ? dark : light);
    auto whole = MakeVoxelMesh(grid);
    auto split = MakeVoxelMesh(grid);
    split->SplitIntoPieces({1.0f, 4.0f});
    SceneObject* camera = test_.engine().FindWithTag(Camera::kMainCameraTag);
    camera->localPosition = {0, 2, 1};
    camera->SetRotation(LookRotation(glm::normalize(glm::vec3(1, -0.4f, 0.3f)), {0, 1, 0}));
    SceneObject* floor = test_->CreateObject("Floor");
    floor->localPosition = {5, -1, 0};
    auto* renderer = floor->AddComponent<MeshRenderer>(whole, Material());
    renderer->castShadows = false;
    Box({5, 0.5f, 0.5f}, {1, 0, 0, 1});
    SceneObject* sun = test_->CreateObject("Sun");
    sun->SetRotation(LookRotation({1, -1, 0.5f}, {0, 1, 0}));
    sun->AddComponent<Light>()->shadows = true;
    Image wholeShot = Draw();
    renderer->mesh = split;
    Image splitShot = Draw();
    ASSERT_EQ(wholeShot.width(), splitShot.width());
    auto [differing, colours] = Compare(wholeShot, splitShot);
    EXPECT_EQ(differing, 0);
    EXPECT_GE(colours, 5u) << "both checks, the shadow, the box and the background show";
}

// Models drawing only their faces turned to the view, and to the sun in the shadow map, look
// exactly as they do drawn whole: turned, mirrored, tipped over, one running under the eye and
// one rising past it.
TEST_F(GlRendererTest, ModelsDrawingOnlyTheirFacesTurnedToTheViewLookAsTheyDoWhole) {
    VoxelGrid grid({4, 3, 3}, 0.5f);
    std::uint8_t green = grid.AddColour({0.2f, 0.8f, 0.3f, 1}), brown = grid.AddColour({0.6f, 0.3f, 0.1f, 1});
    grid.Fill({0, 0, 0}, {3, 0, 2}, green);
    grid.Fill({1, 1, 1}, {2, 2, 1}, brown);
    grid.Set({3, 2, 0}, brown);
    auto inRuns = MakeVoxelMesh(grid);
    ASSERT_FALSE(inRuns->facingRuns().empty());
    auto whole = std::make_shared<Mesh>(inRuns->vertices(), inRuns->indices());
    whole->SetCasterShape(
        std::make_shared<Mesh>(inRuns->casterShape()->vertices(), inRuns->casterShape()->indices()));
    VoxelGrid barGrid({20, 1, 1}, 0.5f);
    barGrid.Fill({0, 0, 0}, {19, 0, 0}, barGrid.AddColour({0.9f, 0.9f, 0.2f, 1}));
    auto bar = MakeVoxelMesh(barGrid);
    auto wholeBar = std::make_shared<Mesh>(bar->vertices(), bar->indices());
    // A step with a column rising past the eye: the step's top shows, the column's does not.
    VoxelGrid towerGrid({2, 8, 2}, 0.5f);
    std::uint8_t grey = towerGrid.AddColour({0.5f, 0.5f, 0.6f, 1});
    towerGrid.Fill({0, 0, 0}, {1, 0, 1}, grey);
    towerGrid.Fill({1, 1, 1}, {1, 7, 1}, grey);
    auto tower = MakeVoxelMesh(towerGrid);
    auto wholeTower = std::make_shared<Mesh>(tower->vertices(), tower->indices());

    SceneObject* camera = test_.engine().FindWithTag(Camera::kMainCameraTag);
    camera->localPosition = {-4, 3.5f, 0};
    camera->SetRotation(LookRotation(glm::normalize(glm::vec3(1, -0.4f, 0.1f)), {0, 1, 0}));
    MeshRenderer* floor = Box({6, -0.5f, 0}, {0.8f, 0.8f, 0.9f, 1});
    floor->gameObject()->localScale = glm::vec3(14, 1, 8);
    floor->castShadows = false;
    struct Placed {
        glm::vec3 position, euler, scale;
        std::shared_ptr<Mesh> inRuns, whole;
    } placed[] = {
        {{5, 0, 0}, {0, 0, 0}, {1, 1, 1}, inRuns, whole},
        {{6, 0, -1.5f}, {0, 40, 0}, {1, 1, 1}, inRuns, whole},
        {{6, 0.8f, 1.4f}, {0, 110, 0}, {-1, 1, 1}, inRuns, whole},
        {{8, 0.6f, 0}, {80, 0, 25}, {1, 1.5f, 1}, inRuns, whole},
        {{-3, 0.2f, 0.6f}, {0, 0, 0}, {1, 1, 1}, bar, wholeBar},
        {{3, 0, -0.2f}, {0, 0, 0}, {1, 1, 1}, tower, wholeTower},
    };
    std::vector<MeshRenderer*> models;
    for (const Placed& p : placed) {
        SceneObject* model = test_->CreateObject("Model");
        model->localPosition = p.position;
        model->SetLocalEulerAngles(p.euler);
        model->localScale = p.scale;
        models.push_back(model->AddComponent<MeshRenderer>(p.whole, Material()));
    }
    SceneObject* sun = test_->CreateObject("Sun");
    sun->SetRotation(LookRotation(glm::normalize(glm::vec3(-0.6f, -0.75f, -0.3f)), {0, 1, 0}));
    auto* light = sun->AddComponent<Light>();
    light->shadows = true;
    light->intensity = 0.6f;
    Image wholeShot = Draw();
    for (std::size_t i = 0; i < models.size(); ++i) models[i]->mesh = placed[i].inRuns;
    Image runsShot = Draw();
    auto [differing, colours] = Compare(wholeShot, runsShot);
    EXPECT_EQ(differing, 0);
    EXPECT_GE(colours, 8u) << "the models' colours and creases, their shadows and the floor show";
}

// The shadow map keeps the faces toward the sun: a card lying face up in the sunlight, open
// beneath, still throws its shadow on the floor beside it.
TEST_F(GlRendererTest, ACardFacingTheSunCastsItsShadow) {
    GreySky();
    FloorSeenFromAbove(0.0f, 8.0f);
    SceneObject* card = test_->CreateObject("Card");
    card->localPosition = {6, 1.5f, 0};
    card->AddComponent<MeshRenderer>(MeshShapes::Plane({1.0f, 1.0f}), Material({1, 0, 0, 1}));
    ShadowingSun({1, -1, 0}, 0.5f);
    Image shot = Draw();
    int shaded = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            glm::u8vec4 c = shot.At(x, y);
            if (c.r == c.g && c.g < 200) ++shaded;
        }
    EXPECT_GT(shaded, 30) << "the floor beside the card lies in its shadow";
}

// The shadow map covers the ground the camera sees; a floor far below it, past the map's far
// side, is in full sun, even where a caster above stands between it and the sun.
TEST_F(GlRendererTest, AFloorBeyondTheShadowMapIsInFullSun) {
    GreySky();
    FloorSeenFromAbove(-12.0f, 40.0f);
    Box({6, 1, 0}, {1, 0, 0, 1})->gameObject()->localScale = glm::vec3(1.5f);
    ShadowingSun({0.25f, -1, 0}, 0.5f);
    Image shot = Draw();
    int floorPixels = 0, shaded = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            glm::u8vec4 c = shot.At(x, y);
            if (c.r != c.g) continue;  // the red caster
            ++floorPixels;
            shaded += c.g < 200 ? 1 : 0;
        }
    EXPECT_GT(floorPixels, 1000);
    EXPECT_EQ(shaded, 0) << "about 240 in the sun, 160 in shadow";
}

// Looking straight down on a white floor with a cube standing on it, lit by an overhead sun:
// below the pipeline's blob scale the floor round the cube darkens in a soft disc, fading out.
TEST_F(GlRendererTest, BelowTheBlobScaleACasterDarkensTheFloorRoundItWithASoftDisc) {
    FloorSeenFromAbove(0.0f, 8.0f);
    Box({6, 0.5f, 0}, {1, 0, 0, 1});
    ShadowingSun({0, -1, 0}, 0.0f);  // the ambient white alone: only the disc changes the floor
    auto pipeline = std::make_shared<RenderPipelineAsset>();
    pipeline->postProcessing = false;
    pipeline->blobShadowsBelowScale = 0.6f;
    pipeline->blobShadows.spread = 3.0f;
    pipeline->blobShadows.strength = 0.5f;
    GraphicsSettings::renderPipelineAsset = pipeline;
    // Along the picture's middle row, from the cube's edge out past the disc's rim.
    auto row = [&] {
        Image shot = Draw();
        std::vector<int> greens;
        for (int x = shot.width() / 2; x < shot.width(); ++x)
            greens.push_back(shot.At(x, shot.height() / 2).g);
        return greens;
    };
    renderer_->SetRenderScale(1.0f);
    std::vector<int> mapped = row();
    renderer_->SetRenderScale(0.5f);
    std::vector<int> blobbed = row();
    GraphicsSettings::renderPipelineAsset = nullptr;
    ASSERT_FALSE(blobbed.empty());
    // Full scale: the map's shadow lies under the cube only, the floor round it stays white.
    EXPECT_GT(mapped[mapped.size() * 3 / 4], 250);
    // Half scale: dark just past the cube's edge (the red cube reads 0), lighter farther out, and
    // white again past the rim.
    auto edge = std::find_if(blobbed.begin(), blobbed.end(), [](int value) { return value > 0; });
    ASSERT_GT(std::distance(edge, blobbed.end()), 7);
    EXPECT_LT(edge[2], 200);
    EXPECT_LT(edge[2], edge[6]);
    EXPECT_GT(blobbed.back(), 245);
}

// Every variant of every shader builds for the desktop's GLSL 3.30 and for a phone's GLSL ES 3.00.
TEST(GlShaders, EveryVariantBuildsForDesktopAndPhones) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no offscreen video: " << SDL_GetError();
    struct Profile {
        int mask, major, minor;
        GlslDialect dialect;
    };
    for (Profile profile : {Profile{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, GlslDialect::Desktop330},
                            Profile{SDL_GL_CONTEXT_PROFILE_ES, 3, 0, GlslDialect::Es300}}) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profile.mask);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, profile.major);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, profile.minor);
        SDL_Window* window = SDL_CreateWindow("shaders", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            if (window) SDL_DestroyWindow(window);
            ADD_FAILURE() << "no GL context of this profile: " << SDL_GetError();
            continue;
        }
        EXPECT_EQ(GlShader::CurrentDialect(), profile.dialect);
        for (int directional = 0; directional <= 2; ++directional) {
            for (int points : {0, 4}) {
                for (int parts = 0; parts < 16; ++parts) {
                    bool shadows = (parts & 1) != 0;
                    if (shadows && directional == 0) continue;
                    ShaderSources::LitFeatures f{directional, points, shadows, (parts & 2) != 0,
                                                 (parts & 4) != 0};
                    f.grade = (parts & 8) != 0;
                    EXPECT_NO_THROW(
                        GlShader(ShaderSources::LitVertex(f), ShaderSources::LitFragment(f), profile.dialect))
                        << directional << " directional, " << points << " point, parts " << parts;
                }
            }
        }
        for (bool dissolve : {false, true}) {
            EXPECT_NO_THROW(GlShader(ShaderSources::ShadowVertex(dissolve),
                                     ShaderSources::ShadowFragment(dissolve), profile.dialect));
        }
        EXPECT_NO_THROW(
            GlShader(ShaderSources::BlobVertex(), ShaderSources::BlobFragment(), profile.dialect));
        EXPECT_NO_THROW(GlShader(PostShaderSources::FullScreenVertex(),
                                 PostShaderSources::BrokenGlassFragment(), profile.dialect));
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace grue
