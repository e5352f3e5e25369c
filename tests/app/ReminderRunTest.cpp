#include "app/support/GameRun.h"
#include "notifications/support/PrivateSessionBus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Korvel::Notifications::TestSupport::NotificationServerStandin;
using Korvel::Notifications::TestSupport::PrivateSessionBus;
using Korvel::Testing::GameRun;

// A reminder that a first start left behind, shown as the reminder timer shows it, on a session bus of
// the test's own with a stand-in notification server that clicks it; no user manager (the stand-in tools
// fail), so nothing reaches the user's session.
TEST_F(GameRun, AReminderIsShownInTheGamesLanguageAndItsClickOpensTheGame) {
    const std::string script = (_folder.Path() / "script.txt").string();
    std::ofstream(script) << "until Level = (\nwait 1\nquit\n";
    ASSERT_EQ(0, Run({"--ads=none", "--headless", "--language", "ru", "--script", script})) << Log();
    const int reminder = Stored("Notification_1");
    ASSERT_GT(reminder, 0) << "leaving scheduled no reminder";

    const std::filesystem::path bin = _folder.Path() / "bin";
    std::filesystem::create_directories(bin);
    for (const char* tool : {"systemd-run", "systemctl"}) {
        std::ofstream(bin / tool) << "#!/bin/sh\nexit 1\n";
        chmod((bin / tool).c_str(), 0755);
    }
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.Running());
    NotificationServerStandin server(bus.Address(), "default");
    _environment = {"DBUS_SESSION_BUS_ADDRESS=" + bus.Address(), "PATH=" + bin.string() + ":/usr/bin:/bin"};
    const std::size_t before = Log().size();
    ASSERT_EQ(
        0, Run({"--show-reminder", std::to_string(reminder), "--ads=none", "--headless", "--frames", "200"}))
        << Log();
    const std::string log = Log().substr(before);

    const auto calls = server.Calls();
    ASSERT_EQ(1u, calls.size()) << log;
    EXPECT_EQ("Ваши пары на сегодня", calls[0].summary);
    EXPECT_EQ("Новые пары уже ждут вас!", calls[0].body);
    EXPECT_EQ((std::vector<std::string>{"default", "Play"}), calls[0].actions);
    EXPECT_NE(std::string::npos, log.find("Opening the game from reminder " + std::to_string(reminder)))
        << log;
    EXPECT_NE(std::string::npos, log.find("App launched from notification")) << log;
    EXPECT_NE(std::string::npos, log.find("No systemd user manager")) << log;
}

}  // namespace
