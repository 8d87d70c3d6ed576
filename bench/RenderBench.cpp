// What a player sees of the renderer: the time of one drawn frame of the voxel showcase (about
// 600 lit blocks, a car per road, the sun's shadow map) at each quality level's render scale,
// in a 540 × 1170 window, including the swap to the display. Run under Xvfb with
// bench/render_bench.sh for Mesa's software renderer on all cores and on two; without a display
// it draws offscreen.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "content/visuals/ShowcaseScene.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/MemoryStore.h"

namespace grue {
namespace {

constexpr int kWarmUpFrames = 30;

void ReportFrameTimes(benchmark::State& state, std::vector<double>& millis) {
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] =
        millis[static_cast<std::size_t>(0.99 * static_cast<double>(millis.size() - 1))];
}

void BM_RenderShowcaseFrame(benchmark::State& state) {
    const float scale = static_cast<float>(state.range(0)) / 1000.0f;
    if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("render bench");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    ResetGlobals();
    EngineConfig config;
    config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
    config.store = std::make_unique<MemoryStore>();
    Engine engine(std::move(config));
    GlRenderer renderer(engine, window->drawableSize());
    renderer.SetRenderScale(scale);
    RegisterVisualScenes(engine.scenes());
    engine.scenes().LoadScene(kVoxelShowcaseSceneName);

    auto frame = [&] {
        engine.Step();
        window->Swap();
        glFinish();  // the software renderer draws lazily: count the frame's whole work
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    std::vector<double> millis;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        frame();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        millis.push_back(seconds * 1000.0);
    }
    ReportFrameTimes(state, millis);
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + " " + std::to_string(renderer.screenSize().x) +
                   "x" + std::to_string(renderer.screenSize().y));
}
// Low, Medium and High: the render scales 0.5, 2/3 and 1, in thousandths.
BENCHMARK(BM_RenderShowcaseFrame)
    ->Arg(500)
    ->Arg(667)
    ->Arg(1000)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grue
