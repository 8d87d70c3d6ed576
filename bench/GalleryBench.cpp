// What a player sees of the Grues' gallery with every Grue owned: the time of one drawn frame
// (56 Grues on their floats, the interface over them) in a 540 × 1170 window at High quality,
// and the time from asking for the gallery to its first drawn frame. Run under Xvfb with
// bench/gallery_bench.sh for Mesa's software renderer on two cores; without a display it draws
// offscreen.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>

#include "BenchGame.h"
#include "app/GameHost.h"
#include "app/LaunchOptions.h"
#include "content/text/TextTables.h"
#include "BenchStats.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/Globals.h"
#include "platform/core/SceneManager.h"
#include "platform/locale/Localization.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/storage/MemoryStore.h"
#include "platform/ui/UIFonts.h"
#include "platform/ui/UISystem.h"
#include "player/PlayerModel.h"
#include "scenes/SceneNames.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

constexpr int kWarmUpFrames = 30;
constexpr int kHighQuality = 3;

// Every Grue owned, the quality at High.
void SaveCollector() {
    PlayerStatus::InitializeData();
    PlayerStatus::playerSkins.clear();
    for (const auto& member : EnumMembers<PlayerSkin>())
        PlayerStatus::playerSkins.push_back({member.value, {}, 0});
    std::sort(PlayerStatus::playerSkins.begin(), PlayerStatus::playerSkins.end(),
              [](const SkinData& a, const SkinData& b) { return a.skin < b.skin; });
    PlayerStatus::optionData.quality = kHighQuality;
    PlayerStatus::Save();
}

// The game as the window runs it, opened in the gallery.
struct GalleryWindow {
    explicit GalleryWindow(Window& window)
        : engine(Config(window)),
          renderer(engine, window.drawableSize()),
          host(engine, LaunchOptions{}, false) {
        renderer.AddOverlayPass(&host.ui());
        host.ui().SetTextureResolver([this](const auto& texture) { return renderer.TextureName(texture); });
        RegisterTextTables();
        auto fonts = std::make_unique<UIFonts>();
        fonts->Build(AllLocalizedTexts());
        fonts->PrepareTexture();
        std::promise<std::unique_ptr<UIFonts>> built;
        built.set_value(std::move(fonts));
        host.ui().UseFontsWhenBuilt(built.get_future());
        StayOffline();
        SaveCollector();
    }
    ~GalleryWindow() {
        host.ui().ShutdownRendering();
        renderer.RemoveOverlayPass(&host.ui());
    }
    static EngineConfig Config(Window& window) {
        ResetGlobals();
        EngineConfig config;
        config.clock = std::make_unique<SimulatedClock>(DateTime::FromCivil(2026, 1, 1));
        config.store = std::make_unique<MemoryStore>();
        config.screenWidth = window.drawableSize().x;
        config.screenHeight = window.drawableSize().y;
        return config;
    }
    void Open() {
        PlayerStatus::playStatus = PlayStatus::Skin;
        engine.scenes().LoadScene(kSkinScene);
    }
    double Frame(Window& window) {
        auto start = std::chrono::steady_clock::now();
        engine.Step();
        window.Swap();
        glFinish();  // the software renderer draws lazily: count the frame's whole work
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    Engine engine;
    GlRenderer renderer;
    GameHost host;
};

std::unique_ptr<Window> OpenWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    try {
        return std::make_unique<Window>("gallery bench");
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return nullptr;
    }
}

void BM_GalleryFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    GalleryWindow game(*window);
    game.Open();
    for (int i = 0; i < kWarmUpFrames; ++i) game.Frame(*window);
    std::vector<double> millis;
    for (auto _ : state) {
        double ms = game.Frame(*window);
        state.SetIterationTime(ms / 1000.0);
        millis.push_back(ms);
    }
    state.counters["median_ms"] = Median(millis);
    state.counters["grues"] = static_cast<double>(game.engine.FindObjectsOfType<PlayerModel>().size());
    state.SetLabel(std::string(SDL_GetCurrentVideoDriver()) + " " +
                   std::to_string(game.renderer.screenSize().x) + "x" +
                   std::to_string(game.renderer.screenSize().y));
}
BENCHMARK(BM_GalleryFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the request to the first drawn frame of the gallery: the scene's build, the 56 Grues'
// copies and their first picture. Each iteration comes from an empty scene, as from home.
void BM_GalleryLoad(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    GalleryWindow game(*window);
    game.Open();
    for (int i = 0; i < kWarmUpFrames; ++i) game.Frame(*window);  // the catalogue and the sprites exist
    std::vector<double> millis;
    for (auto _ : state) {
        game.Open();
        // The load happens at the start of the next frame; the Grues appear in the frame after.
        double ms = game.Frame(*window) + game.Frame(*window);
        state.SetIterationTime(ms / 1000.0);
        millis.push_back(ms);
    }
    state.counters["median_ms"] = Median(millis);
}
BENCHMARK(BM_GalleryLoad)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace grue
