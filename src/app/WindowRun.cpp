#include "app/WindowRun.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/FrameCapture.h"
#include "app/FrameTimes.h"
#include "app/GameHost.h"
#include "app/HeadlessReport.h"
#include "app/OptionsAtStart.h"
#include "app/StartupMarks.h"
#include "content/audio/GameSounds.h"
#include "content/text/TextTables.h"
#include "options/OptionUtil.h"
#include "platform/app/EventPump.h"
#include "platform/app/FrameLimiter.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/locale/Localization.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/UISystem.h"
#include "state/PlayerStatus.h"

namespace grue {
namespace {

constexpr double kTargetFrameRate = 60.0;

// The quality and effects asked on the command line, chosen as in the options and saved (every
// scene reads the save again), once the start scene has read the save in its first frame.
void ApplyOptions(const LaunchOptions& options) {
    if (options.quality) PlayerStatus::optionData.quality = *options.quality;
    if (options.effects) PlayerStatus::optionData.effect = *options.effects;
    PlayerStatus::Save();
    OptionUtil::UpdateScreenResolution(-1);
}

}  // namespace

int RunWindowed(const LaunchOptions& options, std::unique_ptr<KeyValueStore> store,
                const std::filesystem::path& dataDir, const std::optional<InputScript>& script) {
    // The font atlas needs nothing of the window: it is built beside the window's creation. The
    // first frame needs only the face of the language it shows; the others follow after it.
    RegisterTextTables();
    OptionData atStart = OptionsAtStart(*store);
    auto fonts = UIFonts::BuildInBackground(AllLocalizedTexts(), atStart.language);
    // The window is made for the quality the game starts at: with the depth buffer that drawing
    // straight into it needs at full scale, and without one below, where the picture is copied
    // over. A quality changed during play keeps the window; both ways draw the same picture.
    int quality = options.quality ? *options.quality : atStart.quality;
    WindowDepth depth = OptionUtil::GetQualityRate(quality) >= 1.0f ? WindowDepth::Kept : WindowDepth::None;
    // The game's synthesised sounds are first heard in the play scene, which loads behind the
    // loading screen: they are made after the first frame, leaving the cores to it until then.
    std::future<void> sounds;
    std::unique_ptr<Window> window;
    try {
        glm::ivec2 size = options.screenGiven ? glm::ivec2(options.screenWidth, options.screenHeight)
                                              : glm::ivec2(Window::kDefaultWidth, Window::kDefaultHeight);
        window = std::make_unique<Window>("Grue", size, depth);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grue: %s (try --headless)\n", e.what());
        return 1;
    }
    EngineConfig config;
    config.clock = std::make_unique<RealClock>();
    config.store = std::move(store);
    config.seed = options.seedGiven ? options.seed : static_cast<std::uint64_t>(std::time(nullptr));
    config.screenWidth = window->drawableSize().x;
    config.screenHeight = window->drawableSize().y;
    config.dataDirectory = dataDir;
    Engine engine(std::move(config));
    std::unique_ptr<GlRenderer> renderer;
    try {
        renderer = std::make_unique<GlRenderer>(engine, window->drawableSize());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "grue: the renderer cannot start: %s\n", e.what());
        return 1;
    }
    GameHost host(engine, options, true);
    // The interface draws over the 3D picture with the renderer's textures.
    renderer->AddOverlayPass(&host.ui());
    host.ui().SetTextureResolver([&](const auto& texture) { return renderer->TextureName(texture); });
    host.ui().UseFontsWhenBuilt(std::move(fonts));
    if (!host.LoadFirstScene(options)) return 2;

    EventPump events(engine, *window, *renderer);
    FrameLimiter limiter(kTargetFrameRate);
    if (options.uncapped) window->TurnOffVsync();
    StartupMarks startup;
    FrameTimes frameTimes;
    auto started = std::chrono::steady_clock::now();
    int status = 0;
    std::int64_t frame = 0;
    for (; !options.framesGiven || frame < options.frames; ++frame) {
        if (!events.Poll()) break;
        if (script && !script->Apply(frame, engine)) break;
        host.audio().TakeOpenedCard();
        engine.Step();
        if ((options.quality || options.effects) && frame == 0) ApplyOptions(options);
        if (options.capture && frame == options.capture->frame &&
            !WriteFrameCapture(*renderer, options.capture->file)) {
            status = 1;
        }
        window->Swap();
        startup.AfterFrame(engine);
        frameTimes.AfterFrame(PlayerStatus::playStatus == PlayStatus::Playing);
        if (!sounds.valid()) sounds = std::async(std::launch::async, [] { GameSounds(); });
        if (!window->vsync() && !options.uncapped) limiter.Wait();
        if (engine.quitRequested()) break;
    }
    // The application-quit path: this is where the status store saves.
    engine.SendApplicationQuit();
    host.notifications().HandOverToTimers();
    if (options.report) {
        RunFacts facts;
        facts.frames = frame;
        facts.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        facts.simulatedSeconds = engine.clock().time();
        auto report = BuildReport(engine, facts);
        report["quality"] = ToString(static_cast<Quality>(PlayerStatus::optionData.quality));
        report["effects"] = PlayerStatus::optionData.effect;
        report["renderSize"] = {renderer->screenSize().x, renderer->screenSize().y};
        report["frameMs"] = frameTimes.Summary();
        if (!WriteReport(options.report, report)) status = 1;
    }
    // The interface's GL objects go before the context does.
    host.ui().ShutdownRendering();
    renderer->RemoveOverlayPass(&host.ui());
    return status;
}

}  // namespace grue
