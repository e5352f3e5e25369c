// The same safety rules hold for the signal bus and for bindable events: one table of scenarios runs
// against both.
#include "engine/signals/Event.h"
#include "engine/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Korvel::Engine {
namespace {

struct Ping {};

// Gives the bus the same Connect and Raise shape as the event, so one test body runs against both.
// The signal is declared in the constructor, ahead of every subscribe and fire.
class BusSource {
public:
    BusSource() { _bus.DeclareSignal<Ping>(); }
    Connection Connect(std::function<void()> handler) { return _bus.Subscribe<Ping>(std::move(handler)); }
    void Raise() { _bus.Fire<Ping>(); }

private:
    SignalBus _bus;
};

class EventSource {
public:
    Connection Connect(std::function<void()> handler) { return _event.AddListener(std::move(handler)); }
    void Raise() { _event.Invoke(); }

private:
    Event<> _event;
};

// Three listeners 0, 1, 2, subscribed in that order. During its first call, listener `actor` acts on
// listener `target`; then the source is raised a second time.
enum class Action { Disconnect, DestroyConnection, AddListener };
// The expected counts are totals over both raises, so a listener that is never disturbed ends on
// 2.
struct Scenario {
    const char* name;
    int actor;
    Action action;
    int target;
    std::array<int, 4> expectedCalls;  // listeners 0..2, and a listener added during the first raise
};

// What matters is whether the target has already had its turn. When listener 0 disconnects 2,
// listener 2 has not run yet and stays at 0. When listener 2 disconnects 0, that one has already
// run once and stays at 1.
const Scenario SCENARIOS[] = {
    {"listener disconnects itself", 0, Action::Disconnect, 0, {1, 2, 2, 0}},
    {"listener disconnects a later one", 0, Action::Disconnect, 2, {2, 2, 0, 0}},
    {"listener disconnects an earlier one", 2, Action::Disconnect, 0, {1, 2, 2, 0}},
    {"listener destroys a later one's connection", 1, Action::DestroyConnection, 2, {2, 2, 0, 0}},
    {"listener added during a raise waits for the next", 1, Action::AddListener, 0, {2, 2, 2, 1}},
};

template <class TSource>
class DispatchSafety : public ::testing::Test {};

using Sources = ::testing::Types<BusSource, EventSource>;
TYPED_TEST_SUITE(DispatchSafety, Sources);

TYPED_TEST(DispatchSafety, ChangesDuringARaiseFollowTheRules) {
    for (const Scenario& scenario : SCENARIOS) {
        SCOPED_TRACE(scenario.name);
        TypeParam source;
        std::array<int, 4> calls{};
        // Optional slots let a scenario destroy a connection outright with reset, which has to
        // silence the listener just as Disconnect does. Slot 3 stays empty unless a listener is
        // added.
        std::array<std::optional<Connection>, 4> connections;
        bool acted = false;
        for (int i = 0; i < 3; ++i) {
            connections[i] = source.Connect([&, i] {
                ++calls[i];
                // The flag limits the action to the first raise. Without it the second raise would
                // act again, and the adding scenario would subscribe another listener.
                if (i != scenario.actor || acted) {
                    return;
                }
                acted = true;
                switch (scenario.action) {
                    case Action::Disconnect:
                        connections[scenario.target]->Disconnect();
                        break;
                    case Action::DestroyConnection:
                        connections[scenario.target].reset();
                        break;
                    case Action::AddListener:
                        // The new listener must miss the raise in progress and get the next one,
                        // hence its expected count of 1.
                        connections[3] = source.Connect([&] { ++calls[3]; });
                        break;
                }
            });
        }
        source.Raise();
        source.Raise();
        EXPECT_EQ(scenario.expectedCalls, calls);
    }
}

TYPED_TEST(DispatchSafety, NestedRaiseReachesEveryListenerAtEachLevel) {
    TypeParam source;
    int depth = 0, outer = 0, inner = 0;
    Connection first = source.Connect([&] {
        // Only the first call raises again, otherwise the recursion would not end. The nested
        // raise runs both listeners, leaving outer and inner at 1, then the outer raise finishes
        // and brings both to 2.
        if (depth++ == 0) {
            source.Raise();
        }
        ++outer;
    });
    Connection second = source.Connect([&] { ++inner; });
    source.Raise();
    EXPECT_EQ(2, outer);
    EXPECT_EQ(2, inner);
}

TYPED_TEST(DispatchSafety, SourceDestroyedBeforeItsConnectionsIsSafe) {
    Connection connection;
    {
        // The inner scope destroys the source while the connection lives on.
        TypeParam source;
        connection = source.Connect([] {});
        EXPECT_TRUE(connection.IsConnected());
    }
    EXPECT_FALSE(connection.IsConnected());
    // Nothing is checked afterwards: the call only has to return normally with its source gone.
    connection.Disconnect();
}

}  // namespace
}  // namespace Korvel::Engine
