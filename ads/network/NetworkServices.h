#pragma once

namespace Korvel::Engine {
class IHttpClient;
class IReachability;
}  // namespace Korvel::Engine

namespace Korvel::Ads {

// The platform's network services that the request layer and the ad components reach without a
// container (singletons are made on first use): the HTTP client that the frame loop polls once per frame
// and the platform's reachability report. The app installs them at start-up, tests install their own;
// both stay owned by whoever installed them.
class NetworkServices {
public:
    // Null while none is installed; requests then fail with a logged error.
    static Engine::IHttpClient* Http();
    static void SetHttp(Engine::IHttpClient* client);

    // The installed report, else the platform's network interfaces.
    static bool IsNetworkReachable();
    static void SetReachability(const Engine::IReachability* reachability);
};

}  // namespace Korvel::Ads
