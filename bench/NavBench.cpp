// The walkable area's rebuild on a strip of rows the way a run lays them: floors with a few
// obstacles and a river every fifth row, the 20-unit box centred on the tenth row. The worker's
// part (voxelising and making polygons) against the strip length and the cell size, and the
// main thread's part of one rebuild (collecting the colliders, putting the new area in place). The
// play scene ships 20 cm cells (content/creatures/WalkAreaObject.cpp).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/nav/NavMeshData.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/storage/MemoryStore.h"

namespace grue {
namespace {

constexpr Bounds kBox{{10.0f, 0.0f, 0.0f}, {20.0f, 20.0f, 20.0f}};

std::unique_ptr<Engine> MakeStrip(int rows) {
    ResetGlobals();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
    config.store = std::make_unique<MemoryStore>();
    auto engine = std::make_unique<Engine>(std::move(config));
    for (int x = 0; x < rows; ++x) {
        SceneObject* row = engine->CreateObject("row");
        row->localPosition = glm::vec3(static_cast<float>(x), 0.0f, 0.0f);
        SceneObject* floor = engine->CreateObject("floor", row);
        floor->localPosition = glm::vec3(0.0f, x % 5 == 4 ? -0.9f : -0.5f, 0.0f);
        floor->AddComponent<BoxCollider>()->size = glm::vec3(1.0f, 1.0f, 21.0f);
        if (x % 5 == 4) {
            floor->layer = LayerMask::NameToLayer("Water");
            continue;
        }
        for (int cell : {-11, (x * 7) % 9 - 4, (x * 3) % 7 + 2, 11}) {
            SceneObject* block = engine->CreateObject("obstacle", row);
            block->localPosition = glm::vec3(0.0f, 0.5f, static_cast<float>(cell));
            block->AddComponent<BoxCollider>()->size = glm::vec3(1.0f);
        }
    }
    engine->Step();
    return engine;
}

NavMeshBuildSettings Settings(float cellSize) {
    NavMeshBuildSettings s;
    s.cellSize = cellSize;
    return s;
}

int Mask() { return ~LayerMask::GetMask({"Water"}); }

void BM_NavRebuildWorker(benchmark::State& state) {
    auto engine = MakeStrip(static_cast<int>(state.range(0)));
    NavMeshBuildSettings settings = Settings(static_cast<float>(state.range(1)) / 100.0f);
    auto sources = CollectSources(kBox, Mask(), kWalkableArea, {});
    int polygons = 0;
    for (auto _ : state) polygons = BuildNavMeshTile(settings, sources, kBox).polygons;
    state.counters["sources"] = static_cast<double>(sources.size());
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavRebuildWorker)
    ->ArgsProduct({{10, 20, 40}, {10, 20}})
    ->ArgNames({"rows", "cell_cm"})
    ->Unit(benchmark::kMillisecond);

void BM_NavRebuildMainThread(benchmark::State& state) {
    auto engine = MakeStrip(static_cast<int>(state.range(0)));
    NavMeshBuildSettings settings = Settings(static_cast<float>(state.range(1)) / 100.0f);
    NavMeshData data;
    const NavMeshTile built = BuildNavMeshTile(settings, CollectSources(kBox, Mask(), kWalkableArea, {}), kBox);
    for (auto _ : state) {
        auto sources = CollectSources(kBox, Mask(), kWalkableArea, {});
        benchmark::DoNotOptimize(sources.data());
        // Each apply replaces (and frees) the area in place before, as a rebuild does.
        state.PauseTiming();
        NavMeshTile fresh = BuildNavMeshTile(settings, sources, kBox);
        state.ResumeTiming();
        data.Apply(data.NextBuildNumber(), std::move(fresh));
    }
    state.counters["polygons"] = built.polygons;
}
// Each timed rebuild needs an untimed build before it, thousands of times a rebuild's own cost:
// a fixed count keeps the run to seconds.
BENCHMARK(BM_NavRebuildMainThread)
    ->ArgsProduct({{10, 20, 40}, {10, 20}})
    ->ArgNames({"rows", "cell_cm"})
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grue
