/*
 * Checks that the headless pump hands out what was posted to it and turns a stop signal into a
 * quit event. Events wait in the pump until Pump drains them, so a second call in a row returns
 * nothing.
 */
#include "engine/null/HeadlessEventPump.h"

#include "engine/input/InputQueue.h"

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace Korvel::Engine {
namespace {

using Events = std::vector<ApplicationEvent>;
const ApplicationEvent QUIT{ApplicationEventType::QuitRequested, {}};

TEST(HeadlessEventPump, DeliversThePostedEventsOnceInOrder) {
    HeadlessEventPump pump;
    InputQueue input;
    EXPECT_EQ(Events{}, pump.Pump(input));
    pump.Post({ApplicationEventType::Resized, {300, 2400}});
    pump.Post({ApplicationEventType::Pause, {}});
    EXPECT_EQ((Events{{ApplicationEventType::Resized, {300, 2400}}, {ApplicationEventType::Pause, {}}}),
              pump.Pump(input));
    EXPECT_EQ(Events{}, pump.Pump(input));
}

TEST(HeadlessEventPump, AStopSignalIsOneQuitRequestAndTheOldHandlerComesBack) {
    for (int signal : {SIGTERM, SIGINT}) {
        // A known handler, so the last check of the loop can tell whether the pump put it back.
        auto* before = std::signal(signal, SIG_IGN);
        {
            HeadlessEventPump pump;
            InputQueue input;
            ASSERT_EQ(0, std::raise(signal));
            EXPECT_EQ(Events{QUIT}, pump.Pump(input)) << signal;
            EXPECT_EQ(Events{}, pump.Pump(input)) << signal;
        }
        // std::signal returns the handler it replaces, so this call reads what the pump left and
        // reinstates the saved one.
        EXPECT_EQ(SIG_IGN, std::signal(signal, before)) << "the handler before the pump is back";
    }
}

}  // namespace
}  // namespace Korvel::Engine
