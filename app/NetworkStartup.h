#pragma once

#include <memory>

namespace Korvel::Engine {
class Application;
class Reachability;
}  // namespace Korvel::Engine
namespace Korvel::Ads {
class UserIpLookup;
}

namespace Korvel::App {

// The request layer of one desktop run, with or without ads: installs the engine's HTTP client and the
// platform's reachability for the requests, and the user-IP lookup for the analytics parameter. Made
// after the application has opened; destroy it only after the application.
class NetworkStartup {
public:
    explicit NetworkStartup(Engine::Application& application);
    ~NetworkStartup();
    NetworkStartup(const NetworkStartup&) = delete;
    NetworkStartup& operator=(const NetworkStartup&) = delete;

private:
    std::unique_ptr<Engine::Reachability> _reachability;
    std::unique_ptr<Ads::UserIpLookup> _userIpLookup;
};

}  // namespace Korvel::App
