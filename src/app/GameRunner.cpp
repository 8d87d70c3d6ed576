/*
 * Turns the parsed command line into one run and its exit code. RunGame first serves the requests
 * that need no running game, then prepares the folder, locks it, opens the store, applies the
 * settings and loads the script, and hands all of it to a windowed or a headless run. The headless
 * run steps the engine in a plain loop on a simulated clock, sends the quit and writes the report.
 * Exit code 1 stands for a failed folder, store, report or capture, and 2 for a script that cannot
 * be loaded or an unknown first scene.
 */
#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>

#include "app/DataDirectory.h"
#include "app/FrameCapture.h"
#include "app/GameHost.h"
#include "app/HeadlessReport.h"
#include "app/PrintRecords.h"
#include "app/Reminders.h"
#include "app/WindowRun.h"
#include "content/Settings.h"
#include "platform/app/Browser.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/storage/SqliteStore.h"

namespace grue {
namespace {

constexpr const char* kStoreFile = "store.db";

// Turns the store's exceptions into a null result with a message, so callers have one kind of
// failure to check.
std::unique_ptr<KeyValueStore> OpenStore(const std::filesystem::path& dir, SqliteStore::Access access,
                                         std::string& error) {
    try {
        return std::make_unique<SqliteStore>(dir / kStoreFile, access);
    } catch (const std::exception& e) {
        error = std::string("grue: cannot open the save store: ") + e.what();
        return nullptr;
    }
}

int RunHeadless(const LaunchOptions& options, std::unique_ptr<KeyValueStore> store,
                const std::filesystem::path& dir, const std::optional<InputScript>& script) {
    EngineConfig config;
    // The clock starts at the current local time and the seed comes from the real time unless they
    // are given, so a run meant to be repeated needs both options.
    config.clock = std::make_unique<SimulatedClock>(options.now.value_or(DateTime::LocalNow()));
    config.store = std::move(store);
    config.seed = options.seedGiven ? options.seed : static_cast<std::uint64_t>(std::time(nullptr));
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    config.dataDirectory = dir;
    // The renderer and the host are built on the engine, so it is declared before them and
    // destroyed after them.
    Engine engine(std::move(config));
    // A scripted press of the home-page button must not start a browser on the host.
    Browser::SetOpener([](const std::string&) { return true; });
    HeadlessRenderer renderer(engine, {options.screenWidth, options.screenHeight});
    GameHost host(engine, options, false);
    if (!host.LoadFirstScene(options)) return 2;

    auto started = std::chrono::steady_clock::now();
    long long frame = 0;
    bool captureFailed = false;
    for (; frame < options.frames; ++frame) {
        // Input goes in before the step so that this same frame sees it. When the script returns
        // false the run ends without stepping this frame.
        if (script && !script->Apply(frame, engine)) break;
        engine.Step();
        // Tested after the step, so a request for frame 0 gets the picture made by the first step.
        if (options.capture && frame == options.capture->frame) {
            captureFailed = !WriteFrameCapture(renderer, options.capture->file);
        }
        if (engine.quitRequested()) break;
    }
    // The application-quit path: this is where the status store saves.
    engine.SendApplicationQuit();

    RunFacts facts;
    facts.frames = frame;
    facts.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    facts.simulatedSeconds = engine.clock().time();
    // The report has to be built here, while `host` is alive: its destructor withdraws the
    // notification service that the report lists. It is written even when the capture failed.
    if (!WriteReport(options.report, BuildReport(engine, facts))) return 1;
    return captureFailed ? 1 : 0;
}

// Reading the records changes nothing on disk and works beside a running game.
// --print-records and --notifications read the store, even while the game runs.
int PrintStoredRecords(const LaunchOptions& options, int (*print)(const KeyValueStore&)) {
    std::string error;
    auto dir = FindDataDirectory(options.dataDir);
    // `error` stays empty when there is no folder, which is why the message below is chosen by
    // `dir`.
    auto store = dir ? OpenStore(*dir, SqliteStore::Access::ReadOnly, error) : nullptr;
    if (!store) {
        std::fprintf(stderr, "%s\n", dir ? error.c_str() : "grue: no data folder: pass --data-dir DIR");
        return 1;
    }
    return print(*store);
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    // These three requests return before the folder is created or locked, so they work beside a
    // running game.
    if (options.showReminder) return ShowReminder(options.showReminder->first, options.showReminder->second);
    if (options.printRecords) return PrintStoredRecords(options, PrintRecords);
    if (options.listNotifications) return PrintStoredRecords(options, ListNotifications);
    std::string error;
    auto dir = PrepareDataDirectory(options.dataDir, error);
    if (!dir) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Held until RunGame returns. The store is declared after the lock and so is gone before the
    // lock is released.
    DataDirectoryLock lock(*dir, error);
    if (!lock.held()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto store = OpenStore(*dir, SqliteStore::Access::ReadWrite, error);
    if (!store) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // The command line changes this run's settings only: a caller running the game again in the
    // same process (the tests do) starts from the settings it had.
    struct RestoreSettings {
        // Copied as the object is made, so it has to stand before the assignments below. The
        // destructor also runs on the early return for a bad script.
        GameSettings before = Settings();
        ~RestoreSettings() { Settings() = before; }
    } restoreSettings;
    if (options.timeServer) Settings().timeServerUrl = *options.timeServer;
    Settings().loginCheckHoldsFrames = options.headless;
    Log::SetEcho(!options.headless);
    std::optional<InputScript> script;
    if (options.script) {
        try {
            script = InputScript::Load(*options.script);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "grue: %s\n", e.what());
            return 2;
        }
    }
    if (!options.headless) return RunWindowed(options, std::move(store), *dir, script);
    return RunHeadless(options, std::move(store), *dir, script);
}

}  // namespace grue
