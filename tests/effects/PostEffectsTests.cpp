/*
 * Checks which rendering settings and effects are in force as scenes load and objects come and go.
 * Three parts are covered: the switcher that picks a pipeline asset by scene name, the manager
 * that turns a theme's volume on or off by the saved option, and the render feature that draws
 * broken glass over the frame. Each part reads state that outlives a single object, such as the
 * current pipeline asset, an Instance pointer or the player's option data. The tests therefore
 * change that state in a set order and step the engine before looking at what depends on a frame.
 */
#include <gtest/gtest.h>

#include "creatures/RedavIvoManager.h"
#include "player/Player.h"
#include "effects/CustomPostProcess.h"
#include "effects/PipelineSwitcher.h"
#include "effects/PostEffectManager.h"
#include "platform/render/RenderPipeline.h"
#include "state/PlayerStatus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

// The name is all that tells one asset from another here; the tests compare names, never settings.
std::shared_ptr<RenderPipelineAsset> Asset(const char* name) {
    auto asset = std::make_shared<RenderPipelineAsset>();
    asset->name = name;
    return asset;
}

class PipelineSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recipes are empty, so a load brings no switcher of its own and only those made by
        // the test can react.
        for (const char* name : {"PlayScene", "Gacha_Timeline", "SkinScene", "PhotoScene"}) {
            t->scenes().Register(name, {});
        }
    }

    // The prefix marks whose assets are in force: "First" gives FirstDefault, FirstGacha and
    // FirstGachaGrue. An empty prefix leaves the plain names.
    PipelineSwitcher* Switcher(const char* prefix) {
        auto* s = t->CreateObject(std::string(prefix) + "Switcher")->AddComponent<PipelineSwitcher>();
        s->defaultPipelineAsset = Asset((std::string(prefix) + "Default").c_str());
        s->gachaPipelineAsset = Asset((std::string(prefix) + "Gacha").c_str());
        s->gachaGruePipelineAsset = Asset((std::string(prefix) + "GachaGrue").c_str());
        return s;
    }

    std::string Load(const char* scene) {
        t->scenes().LoadScene(scene);
        // The load is only judged after two frames, and a null asset is reported as "none" instead
        // of being dereferenced.
        t.Step(2);
        auto& active = GraphicsSettings::renderPipelineAsset;
        return active ? active->name : "none";
    }

    testing::TestEngine t;
};

TEST_F(PipelineSwitcherTest, EachSceneGetsItsSettingsAndTheOthersKeepTheOnesBefore) {
    Switcher("");
    t.Step();
    EXPECT_EQ(GraphicsSettings::renderPipelineAsset->name, "Default");
    struct Case {
        const char* scene;
        const char* settings;
    };
    // The order matters: PhotoScene follows PlayScene, so the settings it keeps are Default, and
    // the last case shows that the switcher still reacts after a scene that changed nothing.
    for (Case c : {Case{"Gacha_Timeline", "Gacha"}, Case{"SkinScene", "Gacha"}, Case{"PlayScene", "Default"},
                   Case{"PhotoScene", "Default"}, Case{"Gacha_Timeline", "Gacha"}}) {
        EXPECT_EQ(Load(c.scene), c.settings) << c.scene;
    }
    // No scene load or frame comes between this call and the check, so the change has to be
    // immediate.
    PipelineSwitcher::Instance->ChangeToGachaGruePipeline();
    EXPECT_EQ(GraphicsSettings::renderPipelineAsset->name, "GachaGrue");
}

// A scene that brings the switcher again brings a copy that removes itself: it must never hear of
// a later load, and the instance stops listening once it is gone.
TEST_F(PipelineSwitcherTest, OnlyTheSurvivingInstanceListensAndItStopsWhenDestroyed) {
    PipelineSwitcher* first = Switcher("First");
    // This frame lets the first switcher settle in before its rival exists.
    t.Step();
    Switcher("Second");
    t.Step(2);
    EXPECT_EQ(PipelineSwitcher::Instance, first);
    EXPECT_EQ(t->Find("SecondSwitcher"), nullptr);
    EXPECT_EQ(Load("Gacha_Timeline"), "FirstGacha");
    EXPECT_EQ(Load("PlayScene"), "FirstDefault");

    t->Destroy(first->gameObject());
    t.Step();
    EXPECT_EQ(PipelineSwitcher::Instance, nullptr);
    // The PlayScene load above left FirstDefault in force. A destroyed switcher that still
    // listened would turn it into FirstGacha here.
    EXPECT_EQ(Load("Gacha_Timeline"), "FirstDefault");
}

// The theme's volume reaches the manager from the strip's start, which may come before or after
// the manager's own: either way the saved effects option decides.
TEST(PostEffectManager, TheSavedOptionSwitchesTheThemesVolumeWhicheverStartsFirst) {
    for (bool option : {true, false}) {
        for (bool managerFirst : {true, false}) {
            testing::TestEngine t;
            PlayerStatus::optionData.effect = option;
            auto* volume = t->CreateObject("ThemePostEffect")->AddComponent<PostProcessVolume>();
            // The volume starts opposite to the option, so the check below passes only if the
            // manager has really written to it.
            volume->SetEnabled(!option);
            auto* manager = t->CreateObject("PostEffectManager")->AddComponent<PostEffectManager>();
            ASSERT_EQ(PostEffectManager::Instance, manager);
            if (managerFirst) t.Step();
            // Instance is already set before any frame has run, which is what lets the volume be
            // handed over ahead of the manager's first step.
            PostEffectManager::Instance->SetVolume(Ref<PostProcessVolume>(volume));
            if (!managerFirst) t.Step();
            EXPECT_EQ(volume->enabled(), option) << "option " << option << ", manager first " << managerFirst;

            // The effects button switches it at once.
            manager->ChangePostEffect(!option);
            EXPECT_EQ(volume->enabled(), !option);
            t->Destroy(manager->gameObject());
            t.Step();
            EXPECT_EQ(PostEffectManager::Instance, nullptr);
        }
    }
}

// What the broken-glass pass asks of the frame.
class RecordingContext : public RenderPassContext {
public:
    void GetTemporaryRT(const RenderTargetHandle& target) override { calls.push_back("get " + target.name); }
    void ReleaseTemporaryRT(const RenderTargetHandle& target) override {
        calls.push_back("release " + target.name);
    }
    // A null material is logged as a plain copy, any other by its shader's name, so the log tells
    // the two blits of a glass frame apart.
    void Blit(const RenderTargetHandle& source, const RenderTargetHandle& destination,
              const FullScreenMaterial* material) override {
        calls.push_back(source.name + (material ? " through " + material->shader : std::string(" copied")) +
                        " to " + destination.name);
    }
    std::vector<std::string> calls;
};

// Once the RedavIvo strikes, every frame shows the broken glass until the play scene is loaded
// again, which brings a fresh manager.
TEST(CustomPostProcess, TheBrokenGlassShowsFromTheStrikeUntilThePlaySceneLoadsAgain) {
    testing::TestEngine t;
    // The recipe builds a new manager on every load, so a flag set on the old one does not carry
    // over.
    t->scenes().Register("PlayScene", SceneRecipe{{[](Scene& scene) {
                             auto manager = SceneObject::Create("RedavIvoManager");
                             manager->AddComponent<RedavIvoManager>();
                             scene.AddRoot(manager);
                         }}});
    CustomPostProcess feature;
    auto glass = std::make_shared<FullScreenMaterial>();
    glass->shader = FullScreenMaterial::kBrokenGlass;
    feature.m_Settings.m_Material = glass;
    feature.Create();
    EXPECT_EQ(feature.name, "Custom PostProcess");
    // Plays the renderer's part for one frame: it collects the passes, executes them all, then
    // cleans them all up. The context is new each time, so the returned calls belong to that frame
    // alone.
    auto frame = [&] {
        std::vector<ScriptableRenderPass*> passes;
        feature.AddRenderPasses(passes);
        EXPECT_EQ(passes.size(), 1u);
        EXPECT_EQ(passes[0]->renderPassEvent, RenderPassEvent::BeforeRenderingPostProcessing);
        // Only a frame with the glass needs a picture of its own for the pass to work on.
        EXPECT_EQ(passes[0]->DrawsThisFrame(), CustomPostProcessPass::ShowsBrokenGlass());
        RecordingContext context;
        for (ScriptableRenderPass* pass : passes) pass->Execute(context);
        for (ScriptableRenderPass* pass : passes) pass->FrameCleanup(context);
        return context.calls;
    };
    // Cleanup releases the temporary target even on a frame that never asked for one, so this
    // single call is the mark of a frame without glass.
    const std::vector<std::string> released = {"release _TemporaryColorTexture"};
    EXPECT_EQ(frame(), released) << "no RedavIvo yet";

    t->scenes().LoadScene("PlayScene");
    t.Step(2);
    EXPECT_EQ(frame(), released) << "before the strike";
    EXPECT_FALSE(CustomPostProcessPass::ShowsBrokenGlass());

    RedavIvoManager::Instance->showBrokenGlass = true;
    // The glass shader reads the camera's picture, so it draws into a second target and the result
    // is copied back.
    const std::vector<std::string> broken = {
        "get _TemporaryColorTexture",
        "_CameraColorTexture through BrokenGlass to _TemporaryColorTexture",
        "_TemporaryColorTexture copied to _CameraColorTexture",
        "release _TemporaryColorTexture",
    };
    // The checks come 30 steps apart, 90 in all, to show that the glass neither lasts one frame
    // only nor wears off in that time.
    for (int i = 0; i < 3; ++i) {
        t.Step(30);
        EXPECT_EQ(frame(), broken) << "frame " << i;
    }
    EXPECT_TRUE(CustomPostProcessPass::ShowsBrokenGlass());

    t->scenes().LoadScene("PlayScene");
    t.Step(2);
    EXPECT_FALSE(CustomPostProcessPass::ShowsBrokenGlass());
    EXPECT_EQ(frame(), released);
}

}  // namespace
}  // namespace grue
