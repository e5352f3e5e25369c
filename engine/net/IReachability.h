#pragma once

namespace Korvel::Engine {

// Whether the platform reports any network at all; a cheap local check, not a probe of a server.
class IReachability {
public:
    virtual ~IReachability() = default;
    virtual bool IsNetworkReachable() const = 0;
};

}  // namespace Korvel::Engine
