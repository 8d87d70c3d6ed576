/*
 * Scenes are registered as recipes, lists of build steps, and then loaded either at the next frame
 * or in the background. Both kinds of load only make a request; the work happens in later calls to
 * Step. A background load returns a handle that the tests poll for progress and completion, and
 * through which they can hold back activation. The fixture registers a four-step scene and a
 * one-step scene, so progress can be followed exactly.
 */
#include <gtest/gtest.h>

#include "support/TestEngine.h"

namespace grue {
namespace {

class Marker : public Cloneable<Marker> {
public:
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

struct Scenes : ::testing::Test {
    testing::TestEngine t;
    void SetUp() override {
        // The counter is static and outlives each fixture, so it must be reset or counts from an
        // earlier test would leak in.
        Marker::awakes = 0;
        SceneRecipe play;
        for (int i = 0; i < 4; ++i) {
            // The index is captured by value because the step runs long after the loop variable is
            // gone.
            play.steps.push_back([i](Scene& scene) {
                auto o = SceneObject::Create("row" + std::to_string(i));
                o->AddComponent<Marker>();
                scene.AddRoot(o);
            });
        }
        t->scenes().Register("PlayScene", play);
        t->scenes().Register("PhotoScene", SceneRecipe{{[](Scene& s) { s.AddRoot(SceneObject::Create("album")); }}});
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheNextFrameKeepingSurvivors) {
    SceneObject* loader = t->CreateObject("loader");
    t->DontDestroyOnLoad(loader);
    // The reference doubles as a probe: it tests false once its object has been destroyed.
    Ref<SceneObject> old(t->CreateObject("old"));
    std::vector<std::string> loaded;
    t->scenes().AddLoadedListener([&](const std::string& name) { loaded.push_back(name); });

    t->scenes().LoadScene("PhotoScene");
    EXPECT_TRUE(old);
    t.Step();
    EXPECT_FALSE(old);
    EXPECT_NE(t->Find("loader"), nullptr);
    EXPECT_NE(t->Find("album"), nullptr);
    EXPECT_EQ(t->scenes().activeSceneName(), "PhotoScene");
    EXPECT_EQ(loaded, std::vector<std::string>{"PhotoScene"});
}

TEST_F(Scenes, BackgroundLoadBuildsInStepsWithProgressAndWakesObjectsTogether) {
    auto load = t->scenes().LoadSceneAsync("PlayScene");
    std::vector<float> progress;
    while (!load->isDone) {
        t.Step();
        progress.push_back(load->progress);
        if (!load->isDone) {
            EXPECT_EQ(Marker::awakes, 0);
        }
    }
    // One of four steps is built per frame, so progress rises by 0.25. The frame that builds the
    // last step also activates the scene, and only then do the four Awake calls run.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(Marker::awakes, 4);
    EXPECT_NE(t->Find("row3"), nullptr);
}

TEST_F(Scenes, HeldActivationWaitsUntilAllowed) {
    auto load = t->scenes().LoadSceneAsync("PhotoScene");
    // This has to be set before the first Step, since a one-step scene would otherwise finish
    // building and activate in that same frame.
    load->allowSceneActivation = false;
    t.Step(3);
    EXPECT_FALSE(load->isDone);
    // Progress counts building only, so it reaches 1 while isDone stays false.
    EXPECT_EQ(load->progress, 1.0f);
    load->allowSceneActivation = true;
    t.Step();
    EXPECT_TRUE(load->isDone);
}

// The name is checked in the call itself; no Step is needed to see the error.
TEST_F(Scenes, UnknownSceneIsAnError) { EXPECT_THROW(t->scenes().LoadScene("Nowhere"), std::invalid_argument); }

}  // namespace
}  // namespace grue
