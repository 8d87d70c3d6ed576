/*
 * Reminders are followed out of the game by each road they can take: over the session bus while it
 * runs, through a timer armed with the service manager, and by the executable started with
 * `--show-reminder`. A last test reads the stored schedule back from the command line. The bus
 * tests start a private bus, so the user's own desktop stays out of it, and skip when none could
 * be started. Both tests of reminders after quitting send the same awkward texts, because there a
 * title passes through argument lists that a shell or the service manager could reinterpret.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/SessionBusNotifier.h"
#include "platform/services/UserServiceTimers.h"
#include "platform/storage/SqliteStore.h"
#include "support/PrivateSessionBus.h"
#include "support/TestEngine.h"

namespace grue {
namespace {

using testing::PrivateSessionBus;
using testing::RecordingNotificationServer;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and let the test run on without a bus.
#define REQUIRE_BUS(bus) \
    if ((bus).address.empty()) GTEST_SKIP() << "dbus-daemon is not installed: no private session bus"

// Texts a shell or the service manager would have read as something else.
const char* const kAwkwardTexts[] = {"-rf $HOME", "a\"b'c; rm -x `id` $(id)", "line1\nline2 %n %h", ""};

// The process id keeps parallel runs apart. Ids get reused, so a directory left by an earlier run
// is emptied first.
std::filesystem::path TempDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(SessionBusNotifier, ADueReminderReachesTheDesktopsNotificationServiceAndACancelTakesItDown) {
    PrivateSessionBus bus;
    REQUIRE_BUS(bus);
    RecordingNotificationServer server(bus.address);
    ASSERT_TRUE(server.running());
    testing::TestEngine t(1, DateTime::FromCivil(2026, 3, 2, 10, 0, 0));
    DesktopNotifications desktop(t.engine(), std::make_unique<SessionBusNotifier>(bus.address), nullptr);
    t.Step();
    // Due at 10:00:30 on a clock that starts at 10:00:00, so the 31 seconds stepped next carry the
    // engine just past it.
    desktop.SendNotification({1, "channel_id", "Your daily bonus is ready!", "Come hop", "push_icon_small",
                              "push_icon_large", DateTime::FromCivil(2026, 3, 2, 10, 0, 30)});
    t.StepSeconds(31.0);

    auto calls = server.notifies();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].appName, "Grue");
    // In the desktop notification protocol 0 asks for a new bubble and replaces none. Below,
    // urgency 1 is the normal level, and a timeout of -1 leaves the display time to the desktop.
    EXPECT_EQ(calls[0].replacesId, 0u);
    EXPECT_EQ(calls[0].summary, "Your daily bonus is ready!");
    EXPECT_EQ(calls[0].body, "Come hop");
    EXPECT_EQ(calls[0].byteHints["urgency"], 1);
    EXPECT_EQ(calls[0].expireTimeout, -1);

    desktop.CancelAllNotifications();
    EXPECT_EQ(server.closed(), (std::vector<std::uint32_t>{1}));
}

TEST(SessionBusNotifier, WithoutABusOrWithoutAServiceTheGameGoesOnAndSaysSoOnce) {
    PrivateSessionBus bus;
    REQUIRE_BUS(bus);
    // The first address has no socket behind it. The second is a live bus, but the test starts no
    // notification server there, so connecting works and the call has nobody to answer it.
    for (const std::string& address : {std::string("unix:path=/nonexistent/bus"), bus.address}) {
        // Opened before the notifier is built, so a warning from its constructor would count too.
        // Each address gets its own notifier, and the second has to warn again although the first
        // already did.
        LogCapture capture;
        SessionBusNotifier notifier(address);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(notifier.Show({1, "", "title", "text", "", "", {}})) << address;
        // Three failed shows and this close together may leave one line in the log.
        notifier.Close(1);
        ASSERT_EQ(capture.lines().size(), 1u) << address;
        EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    }
}

TEST(ReminderAfterQuit, TheGameShowsAReminderFromItsArgumentsExactlyAsWritten) {
    PrivateSessionBus bus;
    REQUIRE_BUS(bus);
    RecordingNotificationServer server(bus.address);
    ASSERT_TRUE(server.running());
    for (const char* text : kAwkwardTexts) {
        // `env` points the child at the private bus. The `--` ends the options, without which `-rf
        // $HOME` would be taken for one. Each text goes in as title and body alike.
        EXPECT_EQ(RunProgram({"env", "DBUS_SESSION_BUS_ADDRESS=" + bus.address, GRUE_EXECUTABLE,
                              "--show-reminder", "--", text, text}),
                  0);
    }
    auto calls = server.notifies();
    // Must stop the test on a mismatch: the loop below indexes kAwkwardTexts by the number of
    // calls.
    ASSERT_EQ(calls.size(), std::size(kAwkwardTexts));
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].summary, kAwkwardTexts[i]);
        EXPECT_EQ(calls[i].body, kAwkwardTexts[i]);
    }
}

TEST(ReminderAfterQuit, ATimerIsArmedWithAnArgumentListThatKeepsStoredTextInert) {
    auto dir = TempDir("grue-timers");
    // Stands in for the service manager's tools: writes each argument it was given, NUL-ended.
    auto fake = dir / "fake-tool";
    // The stream is a temporary that closes at the end of the statement, so the script is complete
    // on disk before it is run. It appends, which keeps the arguments of several calls in a row.
    std::ofstream(fake) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done >> \""
                        << (dir / "args").string() << "\"\n";
    std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
    // Both tool paths name the same script, so a call to either one ends up in `args`.
    UserServiceTimers timers("/opt/grue/grue", "/home/p/.local/share/grue", {fake.string(), fake.string()});

    for (const char* text : kAwkwardTexts) {
        // The script appends, so the file has to go before each text or the last round's arguments
        // would be heard again.
        std::filesystem::remove(dir / "args");
        ScheduledNotification n{
            3, "channel_id", text, text, "", "", DateTime::FromCivil(2026, 3, 3, 10, 0, 0)};
        timers.Arm({n});
        std::ifstream in(dir / "args");
        std::vector<std::string> heard;
        // Splitting at NUL keeps line breaks inside an argument, and the NUL after the last
        // argument adds no extra entry.
        for (std::string arg; std::getline(in, arg, '\0');) heard.push_back(arg);

        std::string kept;  // the service manager reads "$$" as one "$"
        // `-rf $HOME` is expected as `-rf $$HOME`, while `%n %h` is expected unchanged.
        for (const char* c = text; *c; ++c) kept += *c == '$' ? "$$" : std::string(1, *c);
        std::vector<std::string> expected = timers.ArmCommand(n);
        // The first element is the tool itself, which a script does not find in its `$@`.
        expected.erase(expected.begin());
        EXPECT_EQ(heard, expected) << text;
        ASSERT_EQ(expected.size(), 12u);
        // Skips the 7 characters of `--unit=`, takes the next 23 as they come and wants the
        // reminder's id, 3, right after them. That fixes the length and the ending of the name and
        // leaves its middle open.
        EXPECT_EQ(expected[3], "--unit=" + expected[3].substr(7, 23) + "3");
        EXPECT_EQ(expected[4], "--on-calendar=2026-03-03 10:00:00");
        EXPECT_EQ(expected[6], "--");
        EXPECT_EQ(expected[7], "/opt/grue/grue");
        EXPECT_EQ(std::vector<std::string>(expected.begin() + 8, expected.end()),
                  (std::vector<std::string>{"--show-reminder", "--", kept, kept}));
    }
    // Clears what Arm sent, so that the search below sees the calls of DisarmAll alone.
    std::filesystem::remove(dir / "args");
    timers.DisarmAll();
    std::ifstream in(dir / "args");
    std::stringstream all;
    all << in.rdbuf();
    // The explicit length is needed because the text holds a NUL, where a plain conversion from a
    // literal would stop. The NUL shows that `stop` and the unit name were two arguments.
    EXPECT_NE(all.str().find(std::string("stop\0grue-reminder-", 18)), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(ReminderList, TheCommandLineListsTheScheduleWithoutLettingItDriveTheTerminal) {
    auto dir = TempDir("grue-list");
    {
        // The inner scope closes the database before the command, a separate process, opens it.
        SqliteStore store(dir / "store.db");
        ReminderSchedule schedule;
        schedule.scheduled = {
            {1, "channel_id", "Bonus\x1b[2J", "Come\nback", "", "",
             DateTime::FromCivil(2026, 3, 3, 10, 0, 0)},
            {2, "channel_id", "Second", "", "", "", DateTime::FromCivil(2026, 3, 4, 10, 0, 0)}};
        schedule.Write(store);
    }
    std::string command = std::string(GRUE_EXECUTABLE) + " --data-dir " + dir.string() + " --notifications";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string listed;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) listed += buffer;
    EXPECT_EQ(pclose(out), 0);
    // One line per reminder, with tabs between id, time, title and text. The escape byte in the
    // title and the line break in the text each come out as a space, so neither can clear the
    // terminal nor break the row.
    EXPECT_EQ(listed, "1\t2026-03-03 10:00:00\tBonus [2J\tCome back\n2\t2026-03-04 10:00:00\tSecond\t\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace grue
