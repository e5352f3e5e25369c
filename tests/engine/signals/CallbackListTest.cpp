#include "engine/signals/CallbackList.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Korvel::Engine {
namespace {

using List = CallbackList<std::function<void()>>;

// Listeners 0, 1, 2 are added in that order. Either before the first dispatch or, once, during listener
// `actor`'s call in the first dispatch, an action is taken on listener `target`; then the list dispatches
// a second time (when it still exists). Handle 3 belongs to a listener 3 that an action may add; handle
// 4 is a spare that a handle may be moved into.
enum class Action {
    Disconnect,
    DestroyHandle,
    MoveHandleAway,  // into the spare
    ReplaceHandle,   // a handle of a new listener 3 is moved onto the target's
    Add,             // listener 3, of the same order
    AddFirst,        // listener 3, of a higher order
    DispatchAgain,
    Throw,
    DestroyList,
};
constexpr int BEFORE = -1;

struct Case {
    const char* name;
    int actor;  // BEFORE: the action is taken before the first dispatch
    Action action;
    int target;
    std::vector<int> heard;              // listeners called, in order, over both dispatches
    std::array<bool, 5> connectedAfter;  // handles 0..4
};

// clang-format off
const Case CASES[] = {
    {"a listener disconnects itself", 0, Action::Disconnect, 0,
     {0, 1, 2, 1, 2}, {false, true, true, false, false}},
    {"a listener disconnects a later one", 0, Action::Disconnect, 2,
     {0, 1, 0, 1}, {true, true, false, false, false}},
    {"a listener disconnects an earlier one", 2, Action::Disconnect, 0,
     {0, 1, 2, 1, 2}, {false, true, true, false, false}},
    {"a listener destroys a later one's handle", 1, Action::DestroyHandle, 2,
     {0, 1, 0, 1}, {true, true, false, false, false}},
    {"a listener added during a dispatch waits for the next", 1, Action::Add, 0,
     {0, 1, 2, 0, 1, 2, 3}, {true, true, true, true, false}},
    {"a higher-order listener added during a dispatch goes first next time", 1, Action::AddFirst, 0,
     {0, 1, 2, 3, 0, 1, 2}, {true, true, true, true, false}},
    {"a listener replaces its own handle", 0, Action::ReplaceHandle, 0,
     {0, 1, 2, 1, 2, 3}, {true, true, true, false, false}},
    {"a handle moved during a dispatch keeps its listener", 2, Action::MoveHandleAway, 1,
     {0, 1, 2, 0, 1, 2}, {true, false, true, false, true}},
    {"a nested dispatch reaches every listener", 0, Action::DispatchAgain, 0,
     {0, 0, 1, 2, 1, 2, 0, 1, 2}, {true, true, true, false, false}},
    {"a throwing listener leaves the list usable", 1, Action::Throw, 0,
     {0, 1, 0, 1, 2}, {true, true, true, false, false}},
    {"a listener destroys the list: the rest is skipped", 1, Action::DestroyList, 0,
     {0, 1}, {false, false, false, false, false}},
    {"a handle moved away keeps its listener", BEFORE, Action::MoveHandleAway, 1,
     {0, 1, 2, 0, 1, 2}, {true, false, true, false, true}},
    {"a handle moved onto another ends the other's listener", BEFORE, Action::ReplaceHandle, 1,
     {0, 2, 3, 0, 2, 3}, {true, true, true, false, false}},
    {"the list outlives a destroyed handle", BEFORE, Action::DestroyHandle, 1,
     {0, 2, 0, 2}, {true, false, true, false, false}},
    {"handles outlive the list", BEFORE, Action::DestroyList, 0,
     {}, {false, false, false, false, false}},
};
// clang-format on

TEST(CallbackList, ChangesBeforeAndDuringADispatchFollowTheRules) {
    for (const Case& test : CASES) {
        SCOPED_TRACE(test.name);
        std::optional<List> list{std::in_place};
        std::vector<int> heard;
        std::array<std::optional<Connection>, 5> handles;
        bool acted = false;

        const auto listener = [&](int id) { return [&, id] { heard.push_back(id); }; };
        const auto act = [&] {
            switch (test.action) {
                case Action::Disconnect:
                    handles[test.target]->Disconnect();
                    break;
                case Action::DestroyHandle:
                    handles[test.target].reset();
                    break;
                case Action::MoveHandleAway:
                    handles[4] = std::move(*handles[test.target]);
                    break;
                case Action::ReplaceHandle:
                    handles[3] = list->Add(listener(3));
                    *handles[test.target] = std::move(*handles[3]);
                    break;
                case Action::Add:
                    handles[3] = list->Add(listener(3));
                    break;
                case Action::AddFirst:
                    handles[3] = list->Add(listener(3), 1);
                    break;
                case Action::DispatchAgain:
                    list->Call();
                    break;
                case Action::Throw:
                    throw std::runtime_error("listener failed");
                case Action::DestroyList:
                    list.reset();
                    break;
            }
        };
        for (int id = 0; id < 3; ++id) {
            handles[id] = list->Add([&, id] {
                heard.push_back(id);
                if (id == test.actor && !acted) {
                    acted = true;
                    act();
                }
            });
        }

        if (test.actor == BEFORE) {
            act();
        }
        for (int dispatch = 0; dispatch < 2 && list; ++dispatch) {
            try {
                list->Call();
            } catch (const std::runtime_error&) {
                EXPECT_EQ(Action::Throw, test.action);
            }
        }

        EXPECT_EQ(test.heard, heard);
        for (std::size_t i = 0; i < handles.size(); ++i) {
            EXPECT_EQ(test.connectedAfter[i], handles[i] && handles[i]->IsConnected()) << "handle " << i;
            if (handles[i]) {
                handles[i]->Disconnect();  // harmless whether or not the list is still there
            }
        }
    }
}

TEST(CallbackList, HigherOrdersGoFirstAndEqualOrdersKeepTheirTurn) {
    List list;
    std::vector<int> heard;
    std::vector<Connection> handles;
    const int orders[] = {0, 5, 0, -1, 5};
    for (int id = 0; id < 5; ++id) {
        handles.push_back(list.Add([&heard, id] { heard.push_back(id); }, orders[id]));
    }
    list.Call();
    EXPECT_EQ((std::vector<int>{1, 4, 0, 2, 3}), heard);
}

TEST(CallbackList, ACallThatTakesTheDispatchStopsIt) {
    CallbackList<std::function<bool(int)>> list;
    std::vector<int> heard;
    const Connection low = list.Add([&](int value) {
        heard.push_back(-value);
        return true;
    });
    const Connection high = list.Add(
        [&](int value) {
            heard.push_back(value);
            return value == 2;  // takes only the 2
        },
        1);
    for (int value : {1, 2}) {
        list.Dispatch([&](std::function<bool(int)>& listener) { return listener(value); });
    }
    EXPECT_EQ((std::vector<int>{1, -1, 2}), heard);
}

// The log's list: threads add, disconnect and dispatch at once. A listener that stays connected hears
// every dispatch, and a short-lived one is never running any more once its handle is disconnected, even
// on another thread (it looks at a flag its thread raises right after disconnecting it).
TEST(CallbackList, ThreadsMayAddDisconnectAndDispatchAtOnce) {
    constexpr int THREADS = 4;
    constexpr int DISPATCHES = 500;
    CallbackList<std::function<void()>, std::mutex> list;
    std::atomic<int> steady = 0;
    const Connection keep = list.Add([&] { ++steady; });
    std::atomic<int> lateCalls = 0;

    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < DISPATCHES; ++i) {
                std::atomic<bool> gone = false;
                Connection brief = list.Add([&gone, &lateCalls] {
                    for (int look = 0; look < 20; ++look) {
                        if (gone) {
                            ++lateCalls;
                            return;
                        }
                        std::this_thread::yield();
                    }
                });
                list.Call();
                brief.Disconnect();
                gone = true;
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(THREADS * DISPATCHES, steady.load());
    EXPECT_EQ(0, lateCalls.load());
}

}  // namespace
}  // namespace Korvel::Engine
