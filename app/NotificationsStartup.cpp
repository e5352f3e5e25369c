/*
 * Installs the notification service for the run and records this object for Current, and undoes
 * both on destruction.
 */
#include "app/NotificationsStartup.h"

#include "notifications/scheduling/NotificationCenter.h"

namespace Korvel::App {
namespace {

NotificationsStartup* g_current = nullptr;

}  // namespace

// _service takes the address of _timers, so _timers must stay declared first. The absolute data
// folder no longer depends on the working directory.
NotificationsStartup::NotificationsStartup(std::optional<int> launchedFrom,
                                           const std::filesystem::path& dataFolder)
    : _timers(std::filesystem::read_symlink("/proc/self/exe"), std::filesystem::absolute(dataFolder)),
      _service(launchedFrom, &_timers) {
    Notifications::NotificationCenter::SetService(&_service);
    g_current = this;
}

NotificationsStartup::~NotificationsStartup() {
    g_current = nullptr;
    Notifications::NotificationCenter::SetService(nullptr);
}

NotificationsStartup* NotificationsStartup::Current() {
    return g_current;
}

}  // namespace Korvel::App
