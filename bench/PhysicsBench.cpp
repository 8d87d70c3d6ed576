// The cost of physics in a play scene's worth of bodies: rows of static blocks (floors and
// obstacles) with a few dynamic bodies and a trigger zone, the way a run's strip looks. One fixed
// step, and one line-of-sight ray cast as a creature's watch zone makes every frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/storage/MemoryStore.h"

namespace grue {
namespace {

constexpr int kRows = 20;
constexpr int kBlocksPerRow = 9;
constexpr int kDynamicBodies = 10;
constexpr int kBodies = kRows * (kBlocksPerRow + 1) + kDynamicBodies + 1;

std::unique_ptr<Engine> MakeEngine() {
    ResetGlobals();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
    config.store = std::make_unique<MemoryStore>();
    return std::make_unique<Engine>(std::move(config));
}

// The strip, with the dynamic bodies already landed: the common step is one of resting contacts.
void BuildStrip(Engine& engine, PhysicsWorld& physics) {
    for (int x = 0; x < kRows; ++x) {
        SceneObject* row = engine.CreateObject("row");
        row->localPosition = glm::vec3(static_cast<float>(x), 0, 0);
        row->AddComponent<BoxCollider>()->size = glm::vec3(1, 1, 21);
        for (int i = 0; i < kBlocksPerRow; ++i) {
            SceneObject* block = engine.CreateObject("block", row);
            block->localPosition = glm::vec3(0, 1, static_cast<float>(2 * i - kBlocksPerRow));
            block->AddComponent<BoxCollider>()->size = glm::vec3(0.8f);
        }
    }
    for (int i = 0; i < kDynamicBodies; ++i) {
        SceneObject* ball = engine.CreateObject("ball");
        ball->localPosition = glm::vec3(static_cast<float>(2 * i), 3, 0.5f);
        ball->AddComponent<SphereCollider>()->radius = 0.3f;
        ball->AddComponent<Rigidbody>();
    }
    SceneObject* zone = engine.CreateObject("zone");
    zone->localPosition = glm::vec3(5, 1, 0);
    auto* trigger = zone->AddComponent<SphereCollider>();
    trigger->radius = 3.0f;
    trigger->isTrigger = true;
    for (int i = 0; i < 100; ++i) physics.FixedStep(Engine::kFixedStep);
}

void BM_PhysicsStep(benchmark::State& state) {
    auto engine = MakeEngine();
    auto physics = PhysicsWorld::Attach(*engine);
    BuildStrip(*engine, *physics);
    for (auto _ : state) physics->FixedStep(Engine::kFixedStep);
    state.counters["bodies"] = kBodies;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsLineOfSight(benchmark::State& state) {
    auto engine = MakeEngine();
    auto physics = PhysicsWorld::Attach(*engine);
    BuildStrip(*engine, *physics);
    RaycastHit hit;
    for (auto _ : state) {
        bool seen = Physics::Raycast(glm::vec3(2, 1.5f, 0.5f), glm::vec3(10, -0.5f, 0), 100.0f,
                                     Physics::DefaultRaycastLayers, &hit);
        benchmark::DoNotOptimize(seen);
    }
    state.counters["bodies"] = kBodies;
}
BENCHMARK(BM_PhysicsLineOfSight)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grue
