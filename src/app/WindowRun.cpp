#include "app/WindowRun.h"

#include <cstdio>
#include <ctime>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/FrameCapture.h"
#include "app/GameHost.h"
#include "app/LanguageAtStart.h"
#include "app/StartupMarks.h"
#include "content/audio/GameSounds.h"
#include "content/text/TextTables.h"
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

namespace grue {
namespace {

constexpr double kTargetFrameRate = 60.0;

}  // namespace

int RunWindowed(const LaunchOptions& options, std::unique_ptr<KeyValueStore> store,
                const std::filesystem::path& dataDir, const std::optional<InputScript>& script) {
    // The font atlas needs nothing of the window: it is built beside the window's creation. The
    // first frame needs only the face of the language it shows; the others follow after it.
    RegisterTextTables();
    auto fonts = UIFonts::BuildInBackground(AllLocalizedTexts(), LanguageAtStart(*store));
    // The game's synthesised sounds are first heard in the play scene, which loads behind the
    // loading screen: they are made after the first frame, leaving the cores to it until then.
    std::future<void> sounds;
    std::unique_ptr<Window> window;
    try {
        window = options.screenGiven
                     ? std::make_unique<Window>("Grue", glm::ivec2(options.screenWidth, options.screenHeight))
                     : std::make_unique<Window>("Grue");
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
    StartupMarks startup;
    int status = 0;
    for (std::int64_t frame = 0; !options.framesGiven || frame < options.frames; ++frame) {
        if (!events.Poll()) break;
        if (script && !script->Apply(frame, engine)) break;
        host.audio().TakeOpenedCard();
        engine.Step();
        if (options.capture && frame == options.capture->frame &&
            !WriteFrameCapture(*renderer, options.capture->file)) {
            status = 1;
        }
        window->Swap();
        startup.AfterFrame(engine);
        if (!sounds.valid()) sounds = std::async(std::launch::async, [] { GameSounds(); });
        if (!window->vsync()) limiter.Wait();
        if (engine.quitRequested()) break;
    }
    // The application-quit path: this is where the status store saves.
    engine.SendApplicationQuit();
    host.notifications().HandOverToTimers();
    // The interface's GL objects go before the context does.
    host.ui().ShutdownRendering();
    renderer->RemoveOverlayPass(&host.ui());
    return status;
}

}  // namespace grue
