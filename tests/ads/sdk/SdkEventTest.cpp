/*
 * Removes listeners in the middle of an Invoke: the first removes itself and the second, so the
 * second never runs, while the third still does.
 */
#include "ads/sdk/SdkEvent.h"

#include <gtest/gtest.h>

#include <vector>

namespace VexaSdk {
namespace {

TEST(SdkEvent, ListenersRemovedDuringInvokeAreNotCalled) {
    SdkEvent<int> event;
    std::vector<int> calls;
    // Captured by reference, because each id is known after its lambda is built.
    SdkEvent<int>::ListenerId self = 0, other = 0;
    self = event.AddListener([&](int value) {
        calls.push_back(value);
        event.RemoveListener(self);
        event.RemoveListener(other);
    });
    other = event.AddListener([&](int value) { calls.push_back(-value); });
    event.AddListener([&](int value) { calls.push_back(value * 10); });

    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ((std::vector<int>{1, 10, 20}), calls);
    event.RemoveAllListeners();
    EXPECT_FALSE(event.HasListeners());
}

}  // namespace
}  // namespace VexaSdk
