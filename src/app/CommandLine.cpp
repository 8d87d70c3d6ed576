/*
 * Turns the program's arguments into a LaunchOptions. Flags and numbers are written by CLI11
 * straight into the caller's struct, while text is first caught in local strings, then checked or
 * converted and copied over. An option left out, or given as empty text, leaves its text-based
 * field as the caller set it. The checks run one after another, so a refusal can leave the struct
 * partly filled, and the caller should use it only when no exit code comes back.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/LaunchOptions.h"
#include "state/GameEnums.h"

namespace grue {

// Empty means go on with the launch; a number is the exit code to end with. That covers --help and
// --version too, which CLI11 reports as exceptions with code 0. The checks made here after parsing
// return 2.
std::optional<int> ParseCommandLine(int argc, char** argv, LaunchOptions& options) {
    CLI::App app{"Grue: hop across the endless strip."};
    app.set_version_flag("--version", std::string("grue ") + GRUE_VERSION);

    std::string dataDir, script, report, screen, now, timeServer, scene, quality, effects;
    std::vector<std::string> reminder;
    bool showReminder = false;
    std::vector<std::string> capture;
    // Words such as "Headless:" in the help texts are not enforced here: --script without
    // --headless still parses.
    app.add_flag("--headless", options.headless, "Run without a window or sound, on a simulated clock");
    // The option's handle is kept because its count later tells a number typed by the user from
    // the field's default.
    auto* frames = app.add_option("--frames", options.frames, "Number of frames to run (headless: 600)")
                       ->check(CLI::NonNegativeNumber);
    auto* seed = app.add_option("--seed", options.seed, "Seed of the random source");
    app.add_option("--data-dir", dataDir, "Folder for the save, the records and the screenshots");
    app.add_option("--script", script, "Headless: scripted touches, keys and application events")
        ->check(CLI::ExistingFile);
    app.add_option("--report", report, "Write a JSON summary of the run here (a window run adds frame times)");
    app.add_option("--screen", screen, "Screen size WxH: headless (default 1080x2340), or the window's first size");
    app.add_option("--now", now, "Headless: local wall-clock time at start, \"yyyy-MM-dd HH:mm:ss\"");
    app.add_option("--time-server", timeServer, "Address whose Date header gives the network time");
    app.add_flag("--autoplay", options.autoplay, "Let a careful bot play through the real touch input");
    app.add_flag("--autoplay-stall", options.autoplayStall,
                 "Let the bot start a run and then stand still, for the RedavIvo to come");
    app.add_flag("--print-records", options.printRecords, "Print every stored record as JSON and exit");
    app.add_flag("--notifications", options.listNotifications, "List the scheduled reminders and exit");
    app.add_flag("--show-reminder", showReminder, "Show the reminder -- TITLE TEXT on the desktop and exit");
    // After "--", so that no stored text can read as an option.
    app.add_option("reminder", reminder, "TITLE TEXT of --show-reminder")->expected(2);
    app.add_option("--capture", capture, "Write the screen at frame FRAME (from 0) to FILE as PNG")
        ->expected(2)
        ->type_name("FRAME FILE");
    app.add_option("--scene", scene, "Start in this scene (for example VoxelShowcase)");
    app.add_flag("--uncapped", options.uncapped,
                 "Window: no vertical sync and no 60 fps limit, for measuring");
    app.add_option("--quality", quality,
                   "Play at this quality level (Low, Medium, High), as chosen in the options");
    app.add_option("--effects", effects, "Post effects on or off, as switched in the options")
        ->check(CLI::IsMember({"on", "off"}));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e);
    }
    // Comparing values would not do: a seed typed with the same value as the default must still
    // count as given.
    options.seedGiven = seed->count() > 0;
    options.framesGiven = frames->count() > 0;
    if (!scene.empty()) options.scene = scene;
    // True when only one of the two is there: the flag without its words, or stray words without
    // the flag. Past this test, the flag means that CLI11 has accepted both words, so the indexes
    // 0 and 1 below exist.
    if (showReminder != !reminder.empty()) {
        std::fprintf(stderr, "grue: --show-reminder wants -- TITLE TEXT\n");
        return 2;
    }
    if (showReminder) options.showReminder = {reminder[0], reminder[1]};
    // The IsMember check has already refused other words, so not "on" means "off" here.
    if (!effects.empty()) options.effects = effects == "on";
    if (!quality.empty()) {
        auto level = TryParse<Quality>(quality);
        if (!level) {
            std::fprintf(stderr, "grue: --quality wants Low, Medium or High (got \"%s\")\n", quality.c_str());
            return 2;
        }
        options.quality = static_cast<int>(*level);
    }
    if (!capture.empty()) {
        long long frame = -1;
        char extra = 0;
        // The trailing %c catches anything after the number. "12" converts one item and passes,
        // "12a" converts two and "abc" none, so both are refused; "-3" converts but fails the sign
        // test.
        if (std::sscanf(capture[0].c_str(), "%lld%c", &frame, &extra) != 1 || frame < 0) {
            std::fprintf(stderr, "grue: --capture wants a frame number and a file (got \"%s\")\n",
                         capture[0].c_str());
            return 2;
        }
        options.capture = CaptureRequest{frame, capture[1]};
    }
    if (!dataDir.empty()) options.dataDir = dataDir;
    if (!script.empty()) options.script = script;
    if (!report.empty()) options.report = report;
    if (!timeServer.empty()) options.timeServer = timeServer;
    if (!screen.empty()) {
        int w = 0, h = 0;
        char x = 0, extra = 0;
        // Exactly three conversions are wanted: width, separator and height. "1080x2340" gives
        // three, "1080" one and "1080x2340p" four. The separator is read as any character, so it
        // is compared afterwards.
        if (std::sscanf(screen.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') ||
            w <= 0 || h <= 0) {
            std::fprintf(stderr, "grue: --screen wants WxH, for example 1080x2340 (got \"%s\")\n",
                         screen.c_str());
            return 2;
        }
        options.screenWidth = w;
        options.screenHeight = h;
        options.screenGiven = true;
    }
    if (!now.empty()) {
        // The result goes directly into the options, so a text that does not fit the format leaves
        // the field empty, which the next line tests.
        options.now = DateTime::ParseExact(now, "yyyy-MM-dd HH:mm:ss");
        if (!options.now) {
            std::fprintf(stderr, "grue: --now wants \"yyyy-MM-dd HH:mm:ss\" (got \"%s\")\n", now.c_str());
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace grue
