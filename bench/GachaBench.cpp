// The gacha as a player meets it: one frame of the stage while a drawn Grue is shown (the
// timeline, the blending cameras, the screen's effects), headless and drawn at each quality
// level's render scale in a 540 × 1170 window; and the wait from the death menu's gacha press to
// the gacha scene's first frame, on the real clock at 60 frames per second (the loader's fade
// included), and the scene's own share of it. Drawn frames run
// under Xvfb with bench/render_bench.sh; without a display they draw offscreen.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchGame.h"
#include "BenchStats.h"
#include "app/GameHost.h"
#include "app/LaunchOptions.h"
#include "gacha/Gacha.h"
#include "platform/app/FrameLimiter.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/UISystem.h"
#include "scenes/GachaButton.h"
#include "scenes/SceneNames.h"

namespace grue {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxFrames = 60 * 20;
// Into the show: the Grue revealed, the close shots blending.
constexpr int kShowFrames = 100;

std::unique_ptr<Engine> MakeEngine(bool realClock) {
    ResetGlobals();
    StayOffline();
    EngineConfig config;
    if (realClock) {
        config.clock = std::make_unique<RealClock>();
    } else {
        config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
    }
    config.store = std::make_unique<MemoryStore>();
    config.seed = 3;
    config.screenWidth = 540;
    config.screenHeight = 1170;
    auto engine = std::make_unique<Engine>(std::move(config));
    SaveReturningPlayer();
    PlayerStatus::coins = 1000;
    PlayerStatus::Save();
    return engine;
}

LaunchOptions Headless() {
    LaunchOptions options;
    options.headless = true;
    return options;
}

// Into the gacha scene and through the draw of a duplicate, so the whole show plays.
bool StartTheShow(Engine& engine) {
    engine.scenes().LoadScene(kGachaScene);
    for (int i = 0; i < kMaxFrames && !Gacha::Instance; ++i) engine.Step();
    if (!Gacha::Instance) return false;
    PlayerStatus::nextSkinCode = "gu0001";
    Gacha::Instance->adProb = 0.0f;
    Gacha::Instance->ClickGacha();
    for (int i = 0; i < kShowFrames; ++i) engine.Step();
    return true;
}

void ReportMillis(benchmark::State& state, std::vector<double>& millis) {
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] =
        millis[static_cast<std::size_t>(0.99 * static_cast<double>(millis.size() - 1))];
}

void BM_GachaStageFrameHeadless(benchmark::State& state) {
    auto engine = MakeEngine(false);
    GameHost host(*engine, Headless(), false);
    if (!StartTheShow(*engine)) {
        state.SkipWithError("the gacha never started");
        return;
    }
    std::vector<double> millis;
    for (auto _ : state) {
        auto start = Clock::now();
        engine->Step();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        millis.push_back(seconds * 1000.0);
    }
    ReportMillis(state, millis);
}
// The show lasts 7 s after the draw: 200 frames stay inside it.
BENCHMARK(BM_GachaStageFrameHeadless)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GachaStageFrameRendered(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 1000.0f;
    if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("gacha bench");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto engine = MakeEngine(false);
    GameHost host(*engine, Headless(), false);
    GlRenderer renderer(*engine, window->drawableSize());
    renderer.SetRenderScale(scale);
    renderer.AddOverlayPass(&host.ui());
    host.ui().SetTextureResolver([&](const auto& texture) { return renderer.TextureName(texture); });
    if (!StartTheShow(*engine)) {
        state.SkipWithError("the gacha never started");
        return;
    }
    auto frame = [&] {
        engine->Step();
        window->Swap();
        glFinish();  // the software renderer draws lazily: count the frame's whole work
    };
    std::vector<double> millis;
    for (auto _ : state) {
        auto start = Clock::now();
        frame();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        millis.push_back(seconds * 1000.0);
    }
    ReportMillis(state, millis);
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + " " + std::to_string(renderer.screenSize().x) +
                   "x" + std::to_string(renderer.screenSize().y));
    host.ui().ShutdownRendering();
    renderer.RemoveOverlayPass(&host.ui());
}
// Low, Medium and High: the render scales 0.5, 2/3 and 1, in thousandths.
BENCHMARK(BM_GachaStageFrameRendered)
    ->Arg(500)
    ->Arg(667)
    ->Arg(1000)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// From the gacha button's press to the first frame of the gacha scene: the loader's fade over
// the play scene, the scene's build and its first frame.
void BM_GachaPressToFirstFrame(benchmark::State& state) {
    std::vector<double> micros;
    for (auto _ : state) {
        auto engine = MakeEngine(true);
        GameHost host(*engine, Headless(), false);
        FrameLimiter limiter(60.0);
        engine->scenes().LoadScene(kPlayScene);
        for (int i = 0; i < kMaxFrames && PlayerStatus::playStatus != PlayStatus::Home; ++i) {
            engine->Step();
            limiter.Wait();
        }
        GachaButton button;
        auto start = Clock::now();
        button.OnClick();
        bool reached = false;
        for (int i = 0; i < kMaxFrames && !reached; ++i) {
            engine->Step();
            reached = engine->scenes().activeSceneName() == kGachaScene;
            if (!reached) limiter.Wait();
        }
        if (!reached) {
            state.SkipWithError("the gacha scene never came");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_GachaPressToFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// The part of that wait which is the scene's own: its build and first frame, without the
// loader's authored fade.
void BM_GachaSceneBuildAndFirstFrame(benchmark::State& state) {
    auto engine = MakeEngine(false);
    GameHost host(*engine, Headless(), false);
    engine->scenes().LoadScene(kPlayScene);
    for (int i = 0; i < kMaxFrames && PlayerStatus::playStatus != PlayStatus::Home; ++i) engine->Step();
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = Clock::now();
        engine->scenes().LoadScene(kGachaScene);
        engine->Step();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        state.PauseTiming();
        engine->scenes().LoadScene(kPlayScene);
        engine->Step();
        state.ResumeTiming();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(BM_GachaSceneBuildAndFirstFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grue
