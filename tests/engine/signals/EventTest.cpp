/*
 * Checks argument delivery and the removal of listeners, also from inside a listener. Each
 * Connection is held in a local, because destroying it would end the subscription.
 */
#include "engine/signals/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace Korvel::Engine {
namespace {

TEST(Event, PassesItsArgumentToEveryListener) {
    Event<int> updateScore;
    std::vector<int> seen;
    EXPECT_FALSE(updateScore.HasListeners());
    Connection a = updateScore.AddListener([&](int score) { seen.push_back(score); });
    // The negated score tells the two listeners apart, so {7, -7} shows the order as well as the
    // delivery.
    Connection b = updateScore.AddListener([&](int score) { seen.push_back(-score); });
    EXPECT_TRUE(updateScore.HasListeners());
    updateScore.Invoke(7);
    EXPECT_EQ((std::vector<int>{7, -7}), seen);
}

TEST(Event, RemoveListenerAndRemoveAllListenersStopDelivery) {
    Event<> merge;
    int first = 0, second = 0;
    Connection a = merge.AddListener([&] { ++first; });
    Connection b = merge.AddListener([&] { ++second; });
    merge.RemoveListener(a);
    merge.Invoke();
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);
    merge.RemoveAllListeners();
    merge.Invoke();
    EXPECT_EQ(1, second);
    EXPECT_FALSE(merge.HasListeners());
    EXPECT_FALSE(b.IsConnected());
}

TEST(Event, RemoveAllListenersDuringInvokeStopsTheRestOfIt) {
    Event<> merge;
    int later = 0;
    // This clears the listeners in mid-Invoke, so b must be skipped in the same raise, not just in
    // the next.
    Connection a = merge.AddListener([&] { merge.RemoveAllListeners(); });
    Connection b = merge.AddListener([&] { ++later; });
    merge.Invoke();
    merge.Invoke();
    EXPECT_EQ(0, later);
    EXPECT_FALSE(merge.HasListeners());
}

}  // namespace
}  // namespace Korvel::Engine
