/*
 * Shows one stored reminder and, on a click, turns this process into the game. Run reads the
 * reminder, waits for the notifier's answer and rebuilds the command line before it replaces the
 * program.
 */
#include "app/ReminderMode.h"

#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"
#include "notifications/service/DesktopNotificationService.h"
#include "notifications/service/FreedesktopNotifier.h"
#include "notifications/service/SystemdReminderTimers.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace Korvel::App {
namespace {

constexpr const char* TAG = "<b>[ReminderMode]</b> ";
// A notification stays in the desktop's list; a click an hour later still opens the game.
constexpr std::chrono::hours ANSWER_LIMIT{1};

// The settings are open only for the lookup, and the entry is copied out before they close. An
// unknown id gives nullopt.
std::optional<Notifications::DesktopNotificationService::Entry> StoredReminder(int id,
                                                                               const std::string& dataDir) {
    Engine::StoredSettings::Open(dataDir);
    std::optional<Notifications::DesktopNotificationService::Entry> found;
    for (const auto& entry : Notifications::DesktopNotificationService().Entries())
        if (entry.id == id)
            found = entry;
    Engine::StoredSettings::Close();
    return found;
}

}  // namespace

// Returns 2 without a data folder, 1 when there is no notification service or the game can't be
// started, and 0 when the reminder is gone or wasn't clicked.
int ReminderMode::Run(int id, const std::string& dataDir, const std::vector<std::string>& arguments) {
    if (dataDir.empty()) {
        Engine::Log::Error(std::string(TAG) + "--show-reminder needs the --data-dir the reminder lives in");
        return 2;
    }
    const auto reminder = StoredReminder(id, dataDir);
    if (!reminder) {
        Engine::Log::Info(std::string(TAG) + "Reminder " + std::to_string(id) + " is no longer stored");
        return 0;
    }
    const auto answer = Notifications::FreedesktopNotifier().Show(
        reminder->record.title, reminder->record.text, ACTION, ANSWER_LIMIT);
    if (answer != Notifications::FreedesktopNotifier::Answer::Opened)
        return answer == Notifications::FreedesktopNotifier::Answer::NoService ? 1 : 0;

    std::vector<std::string> game = {std::filesystem::read_symlink("/proc/self/exe").string(),
                                     "--from-notification", std::to_string(id)};
    // Drops the show flag and the id after it, or the opened game would be asked to show the
    // reminder again: the flag, 7, --data-dir, d becomes --data-dir, d.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == Notifications::SystemdReminderTimers::SHOW_FLAG)
            ++i;  // and its id
        else
            game.push_back(arguments[i]);
    }
    Engine::Log::Info(std::string(TAG) + "Opening the game from reminder " + std::to_string(id));
    // The pointers lead into the strings of game, which must not change from here on; execv needs
    // the closing null.
    std::vector<char*> argv;
    for (std::string& argument : game)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // On success execv doesn't return, so the lines below run only when it fails.
    execv(argv[0], argv.data());
    Engine::Log::Error(std::string(TAG) + "The game could not be opened");
    return 1;
}

}  // namespace Korvel::App
