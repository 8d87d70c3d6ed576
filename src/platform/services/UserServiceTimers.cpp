/*
 * Turns waiting reminders into one-shot timers of the user's service manager by running its
 * command-line tools. Arm and DisarmAll get an argument list from ArmCommand or DisarmCommand and
 * hand it to RunProgram, which blocks until the tool has exited. Both commands use the same unit
 * prefix, made from the data folder, so a later run of the game on that folder can stop the timers
 * an earlier run has set.
 */
#include "platform/services/UserServiceTimers.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/services/ReminderSchedule.h"

extern char** environ;

namespace grue {
namespace {

// The service manager replaces "$NAME" in a command's arguments by the variable's value; "$$"
// stands for one "$", so stored text reaches the reminder as it was written.
std::string KeepDollars(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        if (c == '$') out += '$';
    }
    return out;
}

// A short stable name for a folder (FNV-1a), valid in a unit name.
std::string FolderTag(const std::filesystem::path& folder) {
    // The tag follows the spelling of the path, and the product wraps modulo 2^32 by design. A
    // change here would leave timers already set under the old name out of DisarmAll's reach.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : folder.string()) hash = (hash ^ c) * 16777619u;
    // Eight hex digits, padded with zeros, and the closing null byte.
    char tag[9];
    std::snprintf(tag, sizeof tag, "%08x", hash);
    return tag;
}

}  // namespace

std::unique_ptr<UserServiceTimers> UserServiceTimers::IfManagerRuns(
    const std::filesystem::path& executable, const std::filesystem::path& dataDirectory) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ignored;
    // The overload with an error code does not throw, so a folder that cannot be looked into
    // counts as no manager.
    if (!runtime ||
        !std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ignored)) {
        return nullptr;
    }
    return std::make_unique<UserServiceTimers>(executable, dataDirectory, Programs{});
}

UserServiceTimers::UserServiceTimers(std::filesystem::path executable,
                                     const std::filesystem::path& dataDirectory, Programs programs)
    : executable_(std::move(executable)),
      unitPrefix_("grue-reminder-" + FolderTag(dataDirectory) + "-"),
      programs_(std::move(programs)) {}

std::vector<std::string> UserServiceTimers::ArmCommand(const ScheduledNotification& n) const {
    // The first "--" ends the timer tool's own options and the second is passed on to the game.
    // With --collect a unit is unloaded even after it failed, which frees its name for the next
    // timer with that id.
    return {programs_.systemdRun, "--user", "--quiet", "--collect",
            "--unit=" + unitPrefix_ + std::to_string(n.id),
            "--on-calendar=" + n.fireTime.Format(ReminderSchedule::kTimeFormat),
            "--timer-property=AccuracySec=1s", "--", executable_.string(), "--show-reminder",
            // After "--" a text that starts with "-" stays a text.
            "--", KeepDollars(n.title), KeepDollars(n.text)};
}

std::vector<std::string> UserServiceTimers::DisarmCommand() const {
    // No shell expands the star; systemctl matches it against the loaded units itself.
    return {programs_.systemctl, "--user", "--quiet", "stop", unitPrefix_ + "*.timer"};
}

void UserServiceTimers::Arm(const std::vector<ScheduledNotification>& waiting) {
    for (const auto& n : waiting) {
        // One failure is only logged, so the remaining reminders still get their timers.
        if (RunProgram(ArmCommand(n)) != 0)
            Log::Warning("Notifications: the reminder timer could not be set");
    }
}

void UserServiceTimers::DisarmAll() {
    RunProgram(DisarmCommand());
}

int RunProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the call, and the list must end with a null.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    // A program ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace grue
