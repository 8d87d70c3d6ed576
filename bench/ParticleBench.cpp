// What the effects cost a frame: fifty emitters keeping a thousand particles alive between them,
// moved on by one frame, as a busy screen of glows, splashes and auras would.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "BenchStats.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/storage/MemoryStore.h"

namespace grue {
namespace {

constexpr int kEmitters = 50;
constexpr float kFrame = 1.0f / 60.0f;
// Each emitter keeps twenty alive: twenty a second, each living a second.
constexpr float kRate = 20.0f;
constexpr float kLifetime = 1.0f;

void BM_ParticleUpdate50Emitters(benchmark::State& state) {
    ResetGlobals();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
    config.store = std::make_unique<MemoryStore>();
    Engine engine(std::move(config));
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < kEmitters; ++i) {
        auto* system = engine.CreateObject("Effect")->AddComponent<ParticleSystem>();
        system->loop = true;
        system->rateOverTime = kRate;
        system->startLifetime = {kLifetime, kLifetime};
        system->startSpeed = {0.5f, 2.0f};
        system->shape = ParticleShape::Sphere;
        system->radius = 0.5f;
        system->gravity = 9.8f;
        system->space = i % 2 ? ParticleSpace::World : ParticleSpace::Local;
        system->Play();
        systems.push_back(system);
    }
    for (int frame = 0; frame < 120; ++frame) {
        for (ParticleSystem* system : systems) system->Simulate(kFrame);
    }
    std::vector<double> micros;
    int alive = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (ParticleSystem* system : systems) system->Simulate(kFrame);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        alive = 0;
        for (ParticleSystem* system : systems) alive += system->particleCount();
        benchmark::DoNotOptimize(alive);
    }
    ReportPercentiles(state, micros);
    state.counters["alive"] = alive;
}
BENCHMARK(BM_ParticleUpdate50Emitters)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grue
