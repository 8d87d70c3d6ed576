// What a player feels of a run: the cost of one play-scene frame, logic and physics, while the
// bot plays it headless; a death reloads the scene, so every frame measured is play. Beside the
// frame it counts what the frames carried: the walk area's rebuilds and the most creatures' reach
// switched on at once. On one core (taskset -c 0) the rebuilds' worker shares it with the frames.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "BenchStats.h"
#include "app/GameHost.h"
#include "app/LaunchOptions.h"
#include "content/scenes/PlayScene.h"
#include "creatures/AreaFloorBaker.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/Ref.h"
#include "platform/storage/MemoryStore.h"
#include "state/PlayerStatus.h"
#include "world/ThreatZone.h"

namespace grue {
namespace {

constexpr int kFrames = 10000;
constexpr int kWarmUpFrames = 60 * 15;
constexpr std::uint64_t kSeed = 7;
// How often, in frames, the untimed look at the scene's creatures and walk area comes.
constexpr int kLookEvery = 30;

using Clock = std::chrono::steady_clock;

std::unique_ptr<Engine> MakeEngine() {
    ResetGlobals();
    StayOffline();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
    config.store = std::make_unique<MemoryStore>();
    config.seed = kSeed;
    return std::make_unique<Engine>(std::move(config));
}

// The next run, as the retry after a death starts it: the play scene again, on its home screen.
void Retry(Engine& engine) {
    PlayerStatus::playStatus = PlayStatus::Home;
    PlayerStatus::playable = true;
    engine.scenes().LoadScene(kPlaySceneName);
}

// A returning player, who owns the first Grue: the run starts once the title has gone.
void StepToTheHomeScreen(Engine& engine) {
    SaveReturningPlayer();
    engine.scenes().LoadScene(kPlaySceneName);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        engine.Step();
        bool home = engine.scenes().activeSceneName() == kPlaySceneName &&
                    PlayerStatus::playStatus == PlayStatus::Home && PlayerStatus::playable;
        if (home) return;
    }
}

LaunchOptions BotPlays() {
    LaunchOptions options;
    options.headless = true;
    options.autoplay = true;
    return options;
}

// The headless game with the bot at the controls, waiting on the home screen.
struct BotAtHome {
    std::unique_ptr<Engine> engine = MakeEngine();
    GameHost host{*engine, BotPlays(), false};
    BotAtHome() { StepToTheHomeScreen(*engine); }
};

void BM_PlaySceneFrameWithBot(benchmark::State& state) {
    BotAtHome game;
    Engine* engine = game.engine.get();
    std::vector<double> micros;
    micros.reserve(kFrames);
    int runs = 1;
    int bestDistance = 0;
    int rebuilds = 0;
    std::size_t mostThreats = 0;
    Ref<AreaFloorBaker> listened;
    // Each run's scene has its own walk area; its first build comes before the first look.
    auto look = [&] {
        auto* baker = engine->FindObjectOfType<AreaFloorBaker>();
        if (baker && baker != listened.get()) {
            baker->OnWalkAreaUpdate.AddListener([&rebuilds](const Bounds&) { ++rebuilds; });
            listened = Ref<AreaFloorBaker>(baker);
        }
        std::size_t active = 0;
        for (const ThreatZone* zone : engine->FindObjectsOfType<ThreatZone>()) active += zone->active ? 1 : 0;
        mostThreats = std::max(mostThreats, active);
    };
    for (auto _ : state) {
        double simulatedStart = engine->clock().time();
        auto runStart = Clock::now();
        for (int frame = 0; frame < kFrames; ++frame) {
            if (PlayerStatus::playStatus == PlayStatus::Dead) {
                Retry(*engine);
                ++runs;
            }
            auto start = Clock::now();
            engine->Step();
            micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
            bestDistance = std::max(bestDistance, PlayerStatus::maxScore);
            if (frame % kLookEvery == 0) look();
        }
        double wallSeconds = std::chrono::duration<double>(Clock::now() - runStart).count();
        state.counters["sim_to_wall"] = (engine->clock().time() - simulatedStart) / wallSeconds;
    }
    ReportPercentiles(state, micros);
    state.counters["runs"] = runs;
    state.counters["best_distance"] = bestDistance;
    state.counters["rebuilds"] = rebuilds;
    state.counters["most_threats"] = static_cast<double>(mostThreats);
}
BENCHMARK(BM_PlaySceneFrameWithBot)->Iterations(1)->Unit(benchmark::kMillisecond);

// What the magic circle's illusion adds to each of its frames once every creature wears its
// woman: the two searches by tag for creatures and characters that have come since, over a play
// scene the bot has played into for a while.
void BM_IllusionSearchesInPlayScene(benchmark::State& state) {
    BotAtHome game;
    Engine* engine = game.engine.get();
    for (int frame = 0; frame < kWarmUpFrames && PlayerStatus::playStatus != PlayStatus::Dead; ++frame) engine->Step();
    std::size_t found = 0;
    for (auto _ : state) {
        found = engine->FindGameObjectsWithTag("Enemy").size() + engine->FindGameObjectsWithTag("NPC").size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["objects"] = static_cast<double>(engine->AllObjects().size());
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_IllusionSearchesInPlayScene)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace grue
