#include "notifications/service/FreedesktopNotifier.h"

#include "notifications/support/PrivateSessionBus.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Korvel::Notifications {
namespace {

using Answer = FreedesktopNotifier::Answer;
using TestSupport::NotificationServerStandin;

TEST(FreedesktopNotifier, ShowsTheReminderAndReportsThePlayersAnswer) {
    Engine::LogCapture log;
    TestSupport::PrivateSessionBus bus;
    ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start";
    struct Case {
        const char* serverAnswer;  // nullptr: no notification service on the bus
        Answer expected;
    };
    for (const Case& c : {Case{"default", Answer::Opened}, Case{"", Answer::Dismissed},
                          Case{"other", Answer::NoAnswer}, Case{nullptr, Answer::NoService}}) {
        // Lives for one case only: its connection closes at the end of the pass, which frees the
        // service name for the next case.
        std::unique_ptr<NotificationServerStandin> server;
        if (c.serverAnswer)
            server = std::make_unique<NotificationServerStandin>(bus.Address(), c.serverAnswer);
        const Answer answer =
            FreedesktopNotifier(bus.Address())
                .Show("Your daily pairs", "New pairs are waiting!", "Play", std::chrono::milliseconds(1500));
        EXPECT_EQ(c.expected, answer) << (c.serverAnswer ? c.serverAnswer : "no server");
        if (!server)
            continue;
        const auto calls = server->Calls();
        ASSERT_EQ(1u, calls.size());
        EXPECT_EQ("Korvel Pairs", calls[0].appName);
        EXPECT_EQ("Your daily pairs", calls[0].summary);
        EXPECT_EQ("New pairs are waiting!", calls[0].body);
        EXPECT_EQ((std::vector<std::string>{"default", "Play"}), calls[0].actions);
    }
}

TEST(FreedesktopNotifier, WithoutABusItSaysSo) {
    Engine::LogCapture log;
    EXPECT_EQ(Answer::NoService, FreedesktopNotifier("unix:path=/nonexistent/bus")
                                     .Show("t", "x", "Play", std::chrono::milliseconds(100)));
    EXPECT_TRUE(log.Contains("No session bus"));
}

}  // namespace
}  // namespace Korvel::Notifications
