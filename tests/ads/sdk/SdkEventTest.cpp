#include "ads/sdk/SdkEvent.h"

#include "engine/signals/Connection.h"

#include <gtest/gtest.h>

#include <vector>

namespace VexaSdk {
namespace {

using Korvel::Engine::Connection;

TEST(SdkEvent, ListenersRemovedDuringInvokeAreNotCalled) {
    SdkEvent<int> event;
    std::vector<int> calls;
    Connection self, other;
    self = event.AddListener([&](int value) {
        calls.push_back(value);
        event.RemoveListener(self);
        event.RemoveListener(other);
    });
    other = event.AddListener([&](int value) { calls.push_back(-value); });
    const Connection last = event.AddListener([&](int value) { calls.push_back(value * 10); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ((std::vector<int>{1, 10, 20}), calls);
    event.RemoveAllListeners();
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace VexaSdk
