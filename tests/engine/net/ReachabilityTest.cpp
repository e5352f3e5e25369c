/*
 * Tests the rule that decides reachability on hand-made interface lists, then checks that the real
 * listing works on the machine running the test.
 */
#include "engine/net/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Korvel::Engine {
namespace {

using Interface = Reachability::Interface;

TEST(Reachability, OnlyAnUpRunningNonLoopbackInterfaceWithAnAddressCounts) {
    // The flags are up, running, loopback and has an internet address, in that order.
    const Interface loopback{"lo", true, true, true, true};
    const Interface ethernet{"eth0", true, true, false, true};
    const Interface noCarrier{"eth1", true, false, false, true};
    const Interface down{"wlan0", false, false, false, true};
    // Differs from ethernet only in the last flag, so the missing address alone decides.
    const Interface linkLayerOnly{"eth0", true, true, false, false};
    const struct {
        const char* name;
        std::vector<Interface> interfaces;
        bool reachable;
    } cases[] = {
        {"nothing listed", {}, false},
        {"loopback only", {loopback}, false},
        {"ethernet", {loopback, ethernet}, true},
        {"no carrier", {loopback, noCarrier}, false},
        {"down", {down}, false},
        {"no internet address", {linkLayerOnly}, false},
        {"one usable among others", {down, noCarrier, ethernet}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.reachable, Reachability::AnyUsable(c.interfaces)) << c.name;
    }
}

TEST(Reachability, ListsThePlatformsLoopback) {
    const auto interfaces = Reachability::ListInterfaces();
    // Only the loopback is expected, because a test machine may have no other network.
    EXPECT_TRUE(std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& entry) {
        return entry.isLoopback && entry.hasInternetAddress;
    }));
}

}  // namespace
}  // namespace Korvel::Engine
