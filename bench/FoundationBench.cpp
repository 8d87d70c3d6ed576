// What a player feels of the foundation: the cost of a save, of copying a row-sized template,
// and of stepping many timed routines in one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "BenchStats.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Log.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/storage/MemoryStore.h"
#include "platform/storage/SqliteStore.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

// Globals are reset before the new engine exists, because the benchmarks in this program run one
// after another in the same process. The clock is simulated and starts at a fixed date, so the
// engine's time doesn't depend on the day of the run.
std::unique_ptr<Engine> MakeEngine(std::unique_ptr<KeyValueStore> store) {
    ResetGlobals();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
    config.store = std::move(store);
    return std::make_unique<Engine>(std::move(config));
}

// The largest record a player can have: every skin owned, seven causes each, 30 screenshots.
void FillFullRecord() {
    PlayerStatus::playerSkins.clear();
    for (const auto& member : EnumMembers<PlayerSkin>()) {
        SkinData skin{member.value, {}, 1234};
        for (const auto& cause : EnumMembers<CauseOfDeath>()) {
            // Alive is a member of the enum but no death, so it gets no entry.
            if (cause.value != CauseOfDeath::Alive) skin.deathDatas.push_back({cause.value, 4321});
        }
        PlayerStatus::playerSkins.push_back(std::move(skin));
    }
    PlayerStatus::screenShotDatas.clear();
    for (int i = 0; i < 30; ++i) {
        PlayerStatus::screenShotDatas.push_back(
            {100 + i, "death_message_07", "2026/12/23 14:05:22", "2026-12-23_14-05-22.png", i + 1, "Drowned"});
    }
    PlayerStatus::optionData.language = "ENG";
}

void BM_PlayerStatusSave(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time out of each other's database.
    auto dir = std::filesystem::temp_directory_path() / ("grue-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        // The engine owns the store and lives in this inner block, so both are gone before
        // remove_all deletes the directory under them.
        auto engine = MakeEngine(std::make_unique<SqliteStore>(dir / "store.db"));
        FillFullRecord();
        std::vector<double> micros;
        int coins = 0;
        for (auto _ : state) {
            // A changed record each time: SQLite skips pages that did not change.
            PlayerStatus::coins = ++coins;
            auto start = std::chrono::steady_clock::now();
            PlayerStatus::Save();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            // Every 1000th save, after its sample is taken: the clearing counts in the benchmark's
            // mean time but not in the percentiles.
            if (coins % 1000 == 0) Log::Clear();
        }
        ReportPercentiles(state, micros);
        state.counters["recordBytes"] = static_cast<double>(engine->store().GetString("SAVE_DATA").size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PlayerStatusSave)->Unit(benchmark::kMicrosecond);

// Carries a reference and a plain value, so a copied cell has both kinds of field to handle.
class Part : public Cloneable<Part> {
public:
    Ref<SceneObject> sibling;
    float speed = 1.0f;
};

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    auto engine = MakeEngine(std::make_unique<MemoryStore>());
    auto tmpl = SceneObject::Create("row");
    std::vector<std::shared_ptr<SceneObject>> cells;
    // 19 cells and the root make the 20 objects. Each cell's part refers back to the root, a
    // reference inside the template itself.
    for (int i = 0; i < 19; ++i) {
        auto cell = SceneObject::Create("cell" + std::to_string(i));
        cell->SetParent(tmpl.get());
        cell->AddComponent<Part>()->sibling = Ref<SceneObject>(tmpl.get());
        cells.push_back(cell);
    }
    for (auto _ : state) {
        SceneObject* copy = engine->Instantiate(*tmpl);
        benchmark::DoNotOptimize(copy);
        engine->DestroyImmediate(copy);
        // The step is timed too, so the result covers the copy, its destruction and one frame.
        engine->Step();
    }
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

class Ticker : public Cloneable<Ticker> {
public:
    // Never finishes, so the number of waiting routines stays the same in each iteration. The
    // counter is held by pointer and must be alive whenever the routine resumes.
    Routine Tick(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await Wait::Frame();
        }
    }
};

void BM_Step10000Routines(benchmark::State& state) {
    auto engine = MakeEngine(std::make_unique<MemoryStore>());
    int ticks = 0;
    for (int i = 0; i < 100; ++i) {
        auto* ticker = engine->CreateObject("ticker")->AddComponent<Ticker>();
        // 100 tickers with 100 routines each give the 10000.
        for (int k = 0; k < 100; ++k) ticker->StartCoroutine(ticker->Tick(&ticks));
    }
    engine->Step();
    // Times only the resuming of frame waits, not a whole engine step.
    for (auto _ : state) engine->routines().ResumeFrameWaits();
    state.counters["routines"] = static_cast<double>(engine->routines().count());
}
BENCHMARK(BM_Step10000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grue

BENCHMARK_MAIN();
