#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Korvel::Analytics {

// Finds the device's public address; the request layer implements it and the app installs it, so that
// analytics needs no HTTP code of its own.
class IUserIpLookup {
public:
    using Done = std::function<void(std::optional<std::string> ip)>;

    virtual ~IUserIpLookup() = default;
    // Starts one lookup. done runs once, later, on the main thread: with the address found in the echo
    // page ("127.0.0.1" when the page held none), or with nothing after a failure or the time limit.
    virtual void Lookup(Done done) = 0;
};

}  // namespace Korvel::Analytics
