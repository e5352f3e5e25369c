/*
 * Checks that leaving the game turns its pending reminders into systemd timers and that returning
 * removes them, without reaching the real user manager. Shell scripts named after the two tools
 * write down their arguments and the pending units in files, which the helpers read back. The
 * tests add two reminders to a stepped game, change its focus or pause state, and compare the
 * recorded commands with the clock's time.
 */
#include "notifications/service/SystemdReminderTimers.h"

#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/GameObject.h"
#include "notifications/NotificationTestSupport.h"
#include "notifications/components/AutoScheduleNotificationComponent.h"
#include "notifications/scheduling/NotificationCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Korvel::Notifications {
namespace {

using TestSupport::MakeNotification;

// Counted from the start of the current day: 1 May 00:00 plus one day and 19 hours is 2 May 19:00.
constexpr const char* NEXT_DAY =
    R"({"id": 1, "title": "Daily", "text": "Pairs wait", "fireTimeFrom": "Today",
        "fireTimeOffset": {"days": 1, "hours": 19}})";
// Counted from the moment of scheduling, so the time of day carries over: 1 May 08:30 plus three
// days is 4 May 08:30.
constexpr const char* THREE_DAYS =
    R"({"id": 2, "title": "Miss you", "text": "Come back", "fireTimeFrom": "Now", "fireTimeOffset": {"days": 3}})";

// Stand-ins of the user manager's tools, first on PATH: each records its argument vector, one argument
// a line and an empty line after it, and they keep the pending timers in a file as the manager would.
// SYSTEMCTL_FAILS makes every systemctl call fail, as without a user manager.
constexpr const char* STANDIN = R"SH(#!/bin/sh
dir=$(dirname "$0")
for argument in "$(basename "$0")" "$@"; do printf '%s\n' "$argument"; done >> "$dir/calls"
echo >> "$dir/calls"
touch "$dir/pending"
if [ "$(basename "$0")" = systemd-run ]; then
  for argument in "$@"; do
    case "$argument" in --unit=*) echo "${argument#--unit=}.timer" >> "$dir/pending";; esac
  done
  exit 0
fi
[ -e "$dir/SYSTEMCTL_FAILS" ] && exit 1
for unit in "$@"; do :; done
case " $* " in
  *" stop "*) grep -vxF "$unit" "$dir/pending" > "$dir/pending.new"; mv "$dir/pending.new" "$dir/pending";;
  *" is-active "*) grep -qxF "$unit" "$dir/pending" || exit 3;;
esac
exit 0
)SH";

class SystemdReminderTimersTest : public TestSupport::NotificationFixture {
protected:
    // The members are built before this body runs, so PATH already names the folder when the two
    // scripts are written into it.
    SystemdReminderTimersTest() {
        std::filesystem::create_directories(Bin());
        for (const char* tool : {"systemd-run", "systemctl"}) {
            // The temporary stream closes at the end of the statement, so the script is complete
            // on disk before it is made executable. Both files get the same text, which tells the
            // tools apart by the name it was called under.
            std::ofstream(Bin() / tool) << STANDIN;
            chmod((Bin() / tool).c_str(), 0755);
        }
        // Reminders reach their service through the centre, so this must be set before
        // AddReminders for the records to land in _timed.
        NotificationCenter::SetService(&_timed);
    }

    std::filesystem::path Bin() const { return _settings.Path() / "bin"; }
    // The recorded argument vectors, in order.
    std::vector<std::vector<std::string>> Calls() const {
        // Starts with one open vector; each empty line ends it and opens the next. The lines "a",
        // "b" and an empty one give {a, b} and {}, so the last vector is dropped at the end.
        // Without a file only that one exists, and the result is empty. The format relies on no
        // argument being empty itself.
        std::vector<std::vector<std::string>> calls(1);
        std::ifstream file(Bin() / "calls");
        for (std::string line; std::getline(file, line);)
            if (line.empty())
                calls.emplace_back();
            else
                calls.back().push_back(line);
        calls.pop_back();
        return calls;
    }
    std::vector<std::vector<std::string>> CallsOf(const std::string& tool,
                                                  const std::string& verb = {}) const {
        // The script writes its own name first, so each recorded call has an element 0 and it
        // names the tool.
        std::vector<std::vector<std::string>> found;
        for (auto& call : Calls())
            if (call[0] == tool && (verb.empty() || std::find(call.begin(), call.end(), verb) != call.end()))
                found.push_back(call);
        return found;
    }
    std::vector<std::string> Pending() const {
        std::vector<std::string> units;
        std::ifstream file(Bin() / "pending");
        for (std::string line; std::getline(file, line);)
            units.push_back(line);
        return units;
    }
    void AddReminders() {
        Engine::GameObject& object = Engine::GameObject::Create("Reminders");
        for (const char* asset : {NEXT_DAY, THREE_DAYS})
            object.AddComponent<AutoScheduleNotificationComponent>(
                NotificationComponent::Settings{.notification = MakeNotification(asset)});
        // Lets the new components run, so that both records exist before a test leaves the game.
        _game.driver.Step();
    }

    // The system folders stay on PATH because the script itself calls dirname, grep, mv and
    // others.
    Analytics::TestSupport::ScopedEnvironment _path{"PATH", (Bin().string() + ":/usr/bin:/bin").c_str()};
    // Some address has to be set for the tools to be run at all, as the last test shows by
    // removing it; nothing listens on this one.
    Analytics::TestSupport::ScopedEnvironment _bus{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"};
    // Declared before _timed, which receives its address, and so destroyed after it. The two paths
    // need not exist, since they only appear in the recorded arguments.
    SystemdReminderTimers _timers{"/opt/game/korvel-pairs", "/home/player/data"};
    DesktopNotificationService _timed{std::nullopt, &_timers};
    TestSupport::SteppedGame _game;
};

TEST_F(SystemdReminderTimersTest, LeavingHandsEachReminderToATimerAndReturningStopsThem) {
    AddReminders();
    // Repeated so that a timer left over from one cycle would be counted in the next.
    for (int cycle = 0; cycle < 3; ++cycle) {
        _game.Leave();
        // One timer a reminder, however many times the game reports leaving.
        EXPECT_EQ(2u, Pending().size()) << "cycle " << cycle;
        _game.Return();
        EXPECT_TRUE(Pending().empty()) << "cycle " << cycle;
    }
    const auto runs = CallsOf("systemd-run");
    ASSERT_FALSE(runs.empty());
    // The clock stands at 1 May 2024, 08:30: the next day's reminder at 19:00, the other three days on.
    EXPECT_EQ((std::vector<std::string>{"systemd-run", "--user", "--quiet", "--collect",
                                        "--unit=korvel-pairs-reminder-1", "--on-calendar=2024-05-02 19:00:00",
                                        "--timer-property=AccuracySec=1s", "--", "/opt/game/korvel-pairs",
                                        "--show-reminder", "1", "--data-dir", "/home/player/data"}),
              runs[0]);
    // The second run is the other reminder of the first cycle. Element 5 is the calendar time: the
    // tool's name, three options and the unit come before it.
    EXPECT_EQ("--on-calendar=2024-05-04 08:30:00", runs[1][5]);
}

TEST_F(SystemdReminderTimersTest, ADeliveredReminderIsNotHandedOverAgain) {
    AddReminders();
    // Losing focus alone already hands both reminders over, which leaves the pause below as a
    // second report of the same leaving.
    _game.runtime.SetFocus(false);
    _game.driver.Step();
    const std::size_t before = CallsOf("systemd-run").size();
    ASSERT_EQ(2u, before);
    // The next day's reminder fires before the game also reports its pause.
    _clock.Advance(std::chrono::hours(36));
    _game.runtime.SetPaused(true);
    _game.driver.Step();
    const auto runs = CallsOf("systemd-run");
    ASSERT_EQ(3u, runs.size()) << "the pending one is refreshed";
    EXPECT_EQ("--unit=korvel-pairs-reminder-2", runs[2][4]);
}

TEST_F(SystemdReminderTimersTest, WithoutAUserManagerTheRecordsStayAndItIsSaidOnce) {
    // An empty marker file. Only the systemctl branch of the script looks for it, and systemd-run
    // would still succeed, so its absence from the calls shows that a failing systemctl is enough
    // to hold the timers back.
    std::ofstream(Bin() / "SYSTEMCTL_FAILS");
    AddReminders();
    _game.Leave();
    _game.Return();
    // The second leaving is what puts the single log line to the test.
    _game.Leave();
    EXPECT_TRUE(CallsOf("systemd-run").empty());
    EXPECT_EQ(2u, _timed.Entries().size()) << "the records are kept";
    EXPECT_EQ(1u, _log.Count("No systemd user manager"));
}

TEST_F(SystemdReminderTimersTest, WithoutASessionBusNoToolIsRun) {
    // A session bus can also be found through XDG_RUNTIME_DIR, so both variables have to go.
    Analytics::TestSupport::ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    Analytics::TestSupport::ScopedEnvironment runtime("XDG_RUNTIME_DIR", nullptr);
    AddReminders();
    _game.Leave();
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(2u, _timed.Entries().size());
    EXPECT_EQ(1u, _log.Count("No session bus"));
}

}  // namespace
}  // namespace Korvel::Notifications
