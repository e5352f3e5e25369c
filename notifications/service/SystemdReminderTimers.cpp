/*
 * Turns reminders into systemd user timers by running systemd-run and systemctl as child processes
 * and judging them by exit code. Schedule, Cancel and IsPending first ask Available, whose verdict
 * is found once and kept for the life of the object. The unit name is derived from the id, so no
 * table of timers is needed. Run blocks the caller until the child has ended.
 */
#include "notifications/service/SystemdReminderTimers.h"

#include "engine/log/Log.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Korvel::Notifications {
namespace {

constexpr const char* TAG = "<b>[SystemdReminderTimers]:</b> ";

bool HasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

SystemdReminderTimers::SystemdReminderTimers(std::filesystem::path game, std::filesystem::path dataFolder)
    : _game(std::move(game)), _dataFolder(std::move(dataFolder)) {}

std::string SystemdReminderTimers::UnitName(int id) {
    return UNIT_PREFIX + std::to_string(id);
}

std::vector<std::string> SystemdReminderTimers::ScheduleCommand(
    int id, const Engine::DateTime& fireTime, std::optional<Engine::DateTime::Duration> repeat) const {
    // What stands before "--" is for systemd-run, the rest is the game's own command line.
    // --collect unloads the unit even after a failed run, which frees its name.
    std::vector<std::string> command = {"systemd-run", "--user", "--quiet", "--collect",
                                        "--unit=" + UnitName(id),
                                        "--on-calendar=" + fireTime.ToLocalTime().ToString(),
                                        // To the second: the default slack of a minute would be noticed.
                                        "--timer-property=AccuracySec=1s"};
    if (repeat) {
        // Whole seconds, with the fraction dropped: a repeat of one day becomes 86400s, one of
        // 90.7 seconds 90s.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*repeat).count();
        command.push_back("--timer-property=OnUnitActiveSec=" + std::to_string(seconds) + "s");
    }
    command.insert(command.end(),
                   {"--", _game.string(), SHOW_FLAG, std::to_string(id), "--data-dir", _dataFolder.string()});
    return command;
}

bool SystemdReminderTimers::Schedule(int id, const Engine::DateTime& fireTime,
                                     std::optional<Engine::DateTime::Duration> repeat) {
    if (!Available())
        return false;
    // An update replaces the timer: a unit name can be used once at a time.
    Cancel(id);
    if (Run(ScheduleCommand(id, fireTime, repeat)) != 0) {
        Engine::Log::Warning(std::string(TAG) + "systemd-run did not take reminder " + std::to_string(id) +
                             "; it is kept in the game only");
        return false;
    }
    Engine::Log::Info(std::string(TAG) + "Reminder " + std::to_string(id) + " fires at " +
                      fireTime.ToLocalTime().ToString());
    return true;
}

void SystemdReminderTimers::Cancel(int id) {
    if (!Available())
        return;
    // Stopping a timer that has gone already answers an error, which is what cancelling wants.
    Run({"systemctl", "--user", "--quiet", "stop", UnitName(id) + ".timer"});
}

std::optional<bool> SystemdReminderTimers::IsPending(int id) const {
    if (!Available())
        return std::nullopt;
    // is-active exits with 0 for an active unit. A negative status means the question was not
    // answered; that is kept apart from a no, on which DesktopNotificationService schedules again.
    const int status = Run({"systemctl", "--user", "--quiet", "is-active", UnitName(id) + ".timer"});
    if (status < 0)
        return std::nullopt;
    return status == 0;
}

bool SystemdReminderTimers::Available() const {
    if (_checked)
        return _available;
    // Set before the checks so that a failure is remembered too: _available stays false and the
    // warning is not repeated.
    _checked = true;
    if (!HasEnvironment("DBUS_SESSION_BUS_ADDRESS") && !HasEnvironment("XDG_RUNTIME_DIR")) {
        Engine::Log::Warning(
            std::string(TAG) +
            "No session bus: reminders are kept in the game and not shown while it is closed");
        return false;
    }
    // show-environment has to reach the user manager to succeed, so it serves as a probe.
    if (Run({"systemctl", "--user", "--quiet", "show-environment"}) != 0) {
        Engine::Log::Warning(std::string(TAG) +
                             "No systemd user manager: reminders are kept in the game and "
                             "not shown while it is closed");
        return false;
    }
    _available = true;
    return true;
}

int SystemdReminderTimers::Run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    // The pointers borrow the strings in command; posix_spawnp does not write to them, hence the
    // cast.
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The tools' own messages go to the log's stream, not over the game's output.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Looks argv[0] up in PATH and returns an error number directly instead of setting errno.
    // environ hands on the variables the tools need to find the user's manager.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    // A child ended by a signal has no exit code and gives -1 as well.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace Korvel::Notifications
