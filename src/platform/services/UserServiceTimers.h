#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/DesktopNotifications.h"

namespace grue {

// Reminders after the game has quit, through the user's service manager: one one-shot transient
// timer per waiting reminder, which runs the game's own executable to show it
// (`grue --show-reminder -- TITLE TEXT`). Every program is started with an argument
// list, never through a shell, so stored text is never read as a command.
class UserServiceTimers final : public AfterQuitTimers {
public:
    struct Programs {
        std::string systemdRun = "systemd-run";
        std::string systemctl = "systemctl";
    };

    // Null when no user service manager runs (no $XDG_RUNTIME_DIR/systemd/private).
    static std::unique_ptr<UserServiceTimers> IfManagerRuns(const std::filesystem::path& executable,
                                                            const std::filesystem::path& dataDirectory);

    // Units are named after the data folder, so two installs of the game keep their own timers.
    UserServiceTimers(std::filesystem::path executable, const std::filesystem::path& dataDirectory,
                      Programs programs);

    void Arm(const std::vector<ScheduledNotification>& waiting) override;
    void DisarmAll() override;

    // The argument list that arms the reminder's timer.
    std::vector<std::string> ArmCommand(const ScheduledNotification& notification) const;
    std::vector<std::string> DisarmCommand() const;

private:
    std::filesystem::path executable_;
    std::string unitPrefix_;
    Programs programs_;
};

// Starts the program with exactly these arguments (no shell) and waits for it; its exit code,
// or -1 when it could not be started.
int RunProgram(const std::vector<std::string>& argv);

}  // namespace grue
