/*
 * Checks the typed signal bus. A signal is declared once, handlers subscribe by record type, and
 * Fire runs them before it returns. A subscription ends when its Connection is destroyed or
 * unsubscribed, and moving the Connection carries the subscription along. Each test builds its own
 * bus, so declarations do not carry over.
 */
#include "engine/signals/SignalBus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Engine {
namespace {

using ::testing::HasSubstr;

struct AddScore {
    int score;
};
struct TimeIsOver {};

TEST(SignalBus, DeliversTheRecordSynchronouslyToEachSubscriberInOrder) {
    SignalBus bus;
    bus.DeclareSignal<AddScore>();
    bus.DeclareSignal<TimeIsOver>();
    std::vector<std::string> seen;
    Connection first =
        bus.Subscribe<AddScore>([&](const AddScore& s) { seen.push_back("a" + std::to_string(s.score)); });
    // A handler may leave out the record parameter, so the bus has to accept both forms.
    Connection second = bus.Subscribe<AddScore>([&] { seen.push_back("b"); });
    Connection other = bus.Subscribe<TimeIsOver>([&] { seen.push_back("time"); });
    bus.Fire(AddScore{4});
    EXPECT_EQ((std::vector<std::string>{"a4", "b"}), seen);
    bus.Fire<TimeIsOver>();
    EXPECT_EQ("time", seen.back());
}

TEST(SignalBus, DestroyedOrUnsubscribedListenerIsNeverCalled) {
    SignalBus bus;
    bus.DeclareSignal<TimeIsOver>();
    int calls = 0;
    {
        Connection scoped = bus.Subscribe<TimeIsOver>([&] { ++calls; });
    }
    Connection kept = bus.Subscribe<TimeIsOver>([&] { ++calls; });
    bus.Unsubscribe(kept);
    bus.Fire<TimeIsOver>();
    EXPECT_EQ(0, calls);
    EXPECT_FALSE(kept.IsConnected());
}

TEST(SignalBus, MovedConnectionKeepsTheSubscription) {
    SignalBus bus;
    bus.DeclareSignal<TimeIsOver>();
    int calls = 0;
    Connection moved;
    {
        Connection original = bus.Subscribe<TimeIsOver>([&] { ++calls; });
        // original is destroyed right after this. If its destructor still ended the subscription,
        // calls would stay at 0.
        moved = std::move(original);
    }
    bus.Fire<TimeIsOver>();
    EXPECT_EQ(1, calls);
}

TEST(SignalBus, UndeclaredSignalIsAnErrorNamingIt) {
    SignalBus bus;
    bus.DeclareSignal<TimeIsOver>();
    struct Case {
        const char* expected;
        std::function<void()> act;
    };
    // AddScore is not declared on this bus, while TimeIsOver is declared twice. Two of the
    // expected texts contain the qualified type name, so moving or renaming those structs breaks
    // them.
    const Case cases[] = {
        {"Fired undeclared signal 'Korvel::Engine::(anonymous namespace)::AddScore'",
         [&] { bus.Fire(AddScore{1}); }},
        {"Subscribed to undeclared signal", [&] { Connection c = bus.Subscribe<AddScore>([] {}); }},
        {"Signal 'Korvel::Engine::(anonymous namespace)::TimeIsOver' is already declared",
         [&] { bus.DeclareSignal<TimeIsOver>(); }},
    };
    for (const Case& testCase : cases) {
        try {
            testCase.act();
            // Reached just when act() returns without throwing. It records the failure and lets
            // the remaining cases run.
            ADD_FAILURE() << "expected an error: " << testCase.expected;
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(testCase.expected));
        }
    }
}

TEST(SignalBus, AHandlerThatThrowsLeavesTheBusUsable) {
    SignalBus bus;
    bus.DeclareSignal<TimeIsOver>();
    int calls = 0;
    bool fail = true;
    Connection failing = bus.Subscribe<TimeIsOver>([&] {
        if (fail) {
            throw std::runtime_error("boom");
        }
    });
    Connection counting = bus.Subscribe<TimeIsOver>([&] { ++calls; });
    // The exception leaves Fire before the counting handler is reached, so the single call
    // expected at the end comes from the second Fire.
    EXPECT_THROW(bus.Fire<TimeIsOver>(), std::runtime_error);
    fail = false;
    failing.Disconnect();
    bus.Fire<TimeIsOver>();
    EXPECT_EQ(1, calls);
}

}  // namespace
}  // namespace Korvel::Engine
