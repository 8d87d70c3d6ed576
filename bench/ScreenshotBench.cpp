// What a player feels of a death picture: the drawn frame times of the voxel showcase at the full
// 1080 × 2340 resolution while a screenshot is captured, encoded and written, beside the frames
// just before it. Each iteration is one capture; the counters compare the two sets of frames.
// Without a display it draws offscreen; under Xvfb it uses the window.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "content/scenes/ScreenShotObject.h"
#include "content/visuals/ShowcaseScene.h"
#include "BenchStats.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneObject.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/MemoryStore.h"
#include "state/PlayerStatus.h"
#include "state/ScreenShot.h"

namespace grue {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kFramesBefore = 60;

double Max(const std::vector<double>& millis) {
    return *std::max_element(millis.begin(), millis.end());
}

void BM_ScreenshotCaptureFrames(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::unique_ptr<Window> window;
    try {
        window = std::make_unique<Window>("screenshot bench");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto data = std::filesystem::temp_directory_path() / ("grue-shot-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    ResetGlobals();
    EngineConfig config;
    // The window's clock: the encoder is waited for as in a player's game, never joined.
    config.clock = std::make_unique<RealClock>();
    config.store = std::make_unique<MemoryStore>();
    config.dataDirectory = data;
    {
        Engine engine(std::move(config));
        GlRenderer renderer(engine, window->drawableSize());
        renderer.SetScreenResolution({1080, 2340});
        RegisterVisualScenes(engine.scenes());
        engine.scenes().LoadScene(kVoxelShowcaseSceneName);
        engine.Step();
        auto* shot = engine.Adopt(MakeScreenShot())->GetComponent<ScreenShot>();
        PlayerStatus::optionData.screenshot = true;

        auto frame = [&] {
            auto start = std::chrono::steady_clock::now();
            engine.Step();
            window->Swap();
            glFinish();  // the software renderer draws lazily: count the frame's whole work
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        std::vector<double> before;
        std::vector<double> during;
        int capture = 0;
        for (auto _ : state) {
            for (int i = 0; i < kFramesBefore; ++i) before.push_back(frame());
            shot->PrintScreen("capture-" + std::to_string(capture++) + ".png", false);
            while (shot->isCreatingScreenShot) during.push_back(frame());
        }
        double median = Median(before);
        state.counters["before_median_ms"] = median;
        state.counters["before_max_ms"] = Max(before);
        state.counters["capture_median_ms"] = Median(during);
        state.counters["capture_max_ms"] = Max(during);
        state.counters["capture_frames"] = static_cast<double>(during.size()) / static_cast<double>(capture);
        // The goal: no frame of a capture above twice the median of ordinary frames.
        state.counters["capture_max_over_median"] = Max(during) / median;
        state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + " " +
                       std::to_string(renderer.screenSize().x) + "x" +
                       std::to_string(renderer.screenSize().y));
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ScreenshotCaptureFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grue
