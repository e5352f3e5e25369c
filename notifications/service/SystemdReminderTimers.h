#pragma once

#include "notifications/service/IReminderTimers.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Korvel::Notifications {

// Reminders on a Linux desktop: each one is a transient timer of the user's systemd manager
// (systemd-run --user --on-calendar=...) that runs the installed game in its reminder mode, which shows
// the reminder through the session's notification service. Commands are argument vectors, never a shell.
// Without a user manager or a session bus it says so once in the log and takes no reminder.
class SystemdReminderTimers final : public IReminderTimers {
public:
    static constexpr const char* UNIT_PREFIX = "korvel-pairs-reminder-";
    static constexpr const char* SHOW_FLAG = "--show-reminder";

    // game: the executable the timer runs; dataFolder: the folder the reminder's record lives in.
    SystemdReminderTimers(std::filesystem::path game, std::filesystem::path dataFolder);

    bool Schedule(int id, const Engine::DateTime& fireTime,
                  std::optional<Engine::DateTime::Duration> repeat) override;
    void Cancel(int id) override;
    std::optional<bool> IsPending(int id) const override;

    // "korvel-pairs-reminder-<id>"; its timer is that name with ".timer".
    static std::string UnitName(int id);
    // The command that hands a reminder to the user manager.
    std::vector<std::string> ScheduleCommand(int id, const Engine::DateTime& fireTime,
                                             std::optional<Engine::DateTime::Duration> repeat) const;

private:
    bool Available() const;
    // The exit code of the command, or -1 when it could not be started; waits for it.
    static int Run(const std::vector<std::string>& command);

    std::filesystem::path _game;
    std::filesystem::path _dataFolder;
    mutable bool _checked = false;
    mutable bool _available = false;
};

}  // namespace Korvel::Notifications
