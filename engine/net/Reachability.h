#pragma once

#include "engine/net/IReachability.h"

#include <string>
#include <vector>

namespace Korvel::Engine {

// Reachability from the platform's network interfaces (getifaddrs): reachable when some interface
// other than loopback is up, has a carrier and carries an IPv4 or IPv6 address.
class Reachability final : public IReachability {
public:
    // One address entry of an interface, as the platform lists it.
    struct Interface {
        std::string name;
        bool isUp = false;
        bool isRunning = false;
        bool isLoopback = false;
        bool hasInternetAddress = false;  // IPv4 or IPv6
    };

    bool IsNetworkReachable() const override;

    static std::vector<Interface> ListInterfaces();
    static bool AnyUsable(const std::vector<Interface>& interfaces);
};

}  // namespace Korvel::Engine
