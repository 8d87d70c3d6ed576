#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/particles/ParticleSystem.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

struct ParticleFixture : ::testing::Test {
    // The engine's first frame takes no time.
    ParticleFixture() { t.Step(); }
    ParticleSystem& Make() {
        auto* system = t->CreateObject("Effect")->AddComponent<ParticleSystem>();
        system->rateOverTime = 0.0f;
        system->startLifetime = {0.8f, 0.8f};
        return *system;
    }
    testing::TestEngine t;
};

// A system is stopped once it emits nothing more and its last particle has lived out its life.
TEST_F(ParticleFixture, StoppedOnlyWhenNothingIsEmittedAndNothingLives) {
    struct Case {
        const char* what;
        bool loop;
        bool stop;         // Stop() after the first frame
        bool clear;        // and Clear()
        double stoppedBy;  // seconds after Play: the emission's end plus a life of 0.8 s
    };
    const Case cases[] = {
        {"played once, it ends by itself", false, false, false, 0.3 + 0.8},
        {"a loop runs until stopped, then its particles finish", true, true, false, 0.8},
        {"clearing takes the living ones too", true, true, true, 0.0},
    };
    for (const Case& c : cases) {
        ParticleSystem& system = Make();
        system.duration = 0.3f;
        system.loop = c.loop;
        system.rateOverTime = 30.0f;
        system.bursts = {{0.0f, 12}};
        system.Play();
        t.Step();
        EXPECT_GE(system.particleCount(), 12) << c.what;
        if (c.stop) {
            system.Stop();
            EXPECT_FALSE(system.isPlaying()) << c.what;
        }
        if (c.clear) system.Clear();
        if (c.stoppedBy > 0.1) {
            t.StepSeconds(c.stoppedBy - 0.1);
            EXPECT_FALSE(system.isStopped()) << c.what << ": particles still alive";
        }
        t.StepSeconds(0.15);
        EXPECT_TRUE(system.isStopped()) << c.what;
        EXPECT_EQ(system.particleCount(), 0) << c.what;
    }
}

// Bursts start every cycle of a loop, also when one frame spans several cycles.
TEST_F(ParticleFixture, EveryCycleBurstsHoweverLongTheFrames) {
    for (float frame : {0.3f, 0.1125f, 0.05f}) {
        ParticleSystem& system = Make();
        system.duration = 0.25f;
        system.bursts = {{0.0f, 5}, {0.2f, 1}};
        system.startLifetime = {10.0f, 10.0f};
        system.Play();
        for (float played = 0.0f; played < 0.9f - 1e-4f; played += frame) system.Simulate(frame);
        // Cycles begin at 0, 0.25, 0.5 and 0.75; the late burst of the last one is still to come.
        EXPECT_EQ(system.particleCount(), 4 * 5 + 3) << frame;
    }
}

// Every living particle goes to the camera as a voxel of one shared mesh, so the batch path draws
// them all with one instanced call; shadows and hidden layers get none.
TEST_F(ParticleFixture, LivingParticlesReachTheCameraAsOneBatchOfVoxels) {
    ParticleSystem& glow = Make();
    ParticleSystem& splash = Make();
    for (ParticleSystem* system : {&glow, &splash}) {
        system->bursts = {{0.0f, 8}};
        system->startSpeed = {0.0f, 0.0f};
        system->Play();
    }
    splash.space = ParticleSpace::World;
    t.Step();
    RenderQueue::View view{glm::ortho(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f),
                           glm::vec3(0.0f, 0.0f, -5.0f), [](int layer) { return layer == 0; }};
    RenderQueue queue;
    glow.AppendDrawItems(view, queue);
    splash.AppendDrawItems(view, queue);
    queue.Sort();
    ASSERT_EQ(queue.opaque.size(), 16u);
    for (const DrawItem& item : queue.opaque) EXPECT_TRUE(RenderQueue::SameBatch(queue.opaque.front(), item));

    RenderQueue none;
    view.shadowCastersOnly = true;
    glow.AppendDrawItems(view, none);
    view.shadowCastersOnly = false;
    glow.gameObject()->layer = 3;
    glow.AppendDrawItems(view, none);
    EXPECT_TRUE(none.opaque.empty() && none.transparent.empty());
}

TEST_F(ParticleFixture, ACopyOfATemplatePlaysOnAwakeAndTheTemplateDoesNot) {
    auto tmpl = SceneObject::Create("Aura");
    auto* original = tmpl->AddComponent<ParticleSystem>();
    original->playOnAwake = true;
    original->rateOverTime = 20.0f;
    ParticleSystem& copy = *t->Instantiate(*tmpl)->GetComponent<ParticleSystem>();
    t.StepSeconds(0.5);
    EXPECT_TRUE(copy.isPlaying());
    EXPECT_GT(copy.particleCount(), 0);
    EXPECT_FALSE(original->isPlaying());
    EXPECT_EQ(original->particleCount(), 0);
}

}  // namespace
}  // namespace grue
