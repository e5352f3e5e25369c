/*
 * Lists the local interfaces afresh for each query and tests the copied list, so the answer can
 * change between two calls.
 */
#include "engine/net/Reachability.h"

#include <algorithm>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace Korvel::Engine {

bool Reachability::IsNetworkReachable() const {
    return AnyUsable(ListInterfaces());
}

std::vector<Reachability::Interface> Reachability::ListInterfaces() {
    std::vector<Interface> interfaces;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return interfaces;  // nothing known: reported as no network
    }
    // The system lists one entry per address, so an interface can appear several times. Names are
    // copied because freeifaddrs releases the originals.
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        interfaces.push_back({entry->ifa_name != nullptr ? entry->ifa_name : "",
                              (entry->ifa_flags & IFF_UP) != 0, (entry->ifa_flags & IFF_RUNNING) != 0,
                              (entry->ifa_flags & IFF_LOOPBACK) != 0,
                              family == AF_INET || family == AF_INET6});
    }
    freeifaddrs(list);
    return interfaces;
}

bool Reachability::AnyUsable(const std::vector<Interface>& interfaces) {
    // One entry must meet all four conditions by itself: an address on loopback does not count,
    // and an empty list gives false.
    return std::any_of(interfaces.begin(), interfaces.end(), [](const Interface& entry) {
        return entry.isUp && entry.isRunning && !entry.isLoopback && entry.hasInternetAddress;
    });
}

}  // namespace Korvel::Engine
