#include "engine/log/Log.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/settings/StoredSettings.h"
#include "notifications/scheduling/Notification.h"
#include "notifications/scheduling/NotificationCenter.h"
#include "notifications/service/DesktopNotificationService.h"

#include <benchmark/benchmark.h>

namespace Korvel::Notifications {
namespace {

// What leaving and returning cost with the game's reminder: a lost focus and a pause schedule (the
// second refreshes the first), a return cancels. Every change is a durable write of the stored
// settings file (in the system's temporary folder; set TMPDIR to measure another disk).
void LeaveAndReturn(benchmark::State& state) {
    Engine::Log::SetConsoleEnabled(false);
    Engine::TemporaryFolder folder("korvel-bench-notifications");
    Engine::StoredSettings::Open(folder.Path());
    DesktopNotificationService service;
    NotificationCenter::SetService(&service);
    NotificationCenter::Initialization();
    auto reminder = Notification::Load("notifications/NextDayReminder");
    for (auto _ : state) {
        reminder->Schedule();
        reminder->Schedule();
        reminder->Cancel();
    }
    NotificationCenter::SetService(nullptr);
    NotificationCenter::SetSettings(nullptr);
    Engine::StoredSettings::Close();
    Engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(LeaveAndReturn)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvel::Notifications
