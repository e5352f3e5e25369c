/*
 * Holds the installed HTTP client and reachability report as plain pointers in a record of the
 * current world. Getters and setters fetch that record anew on each call, so they follow a change
 * of world.
 */
#include "ads/network/NetworkServices.h"

#include "engine/net/IHttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/world/World.h"

namespace Korvel::Ads {
namespace {

// The run's request layer, installed by the app and kept by the current world.
struct Installed {
    Engine::IHttpClient* http = nullptr;
    const Engine::IReachability* reachability = nullptr;
};

// Returns a reference so that the setters write into the world's own record.
Installed& Current() {
    return Engine::World::Current().Get<Installed>();
}

}  // namespace

Engine::IHttpClient* NetworkServices::Http() {
    return Current().http;
}

void NetworkServices::SetHttp(Engine::IHttpClient* client) {
    Current().http = client;
}

bool NetworkServices::IsNetworkReachable() {
    if (const Engine::IReachability* reachability = Current().reachability) {
        return reachability->IsNetworkReachable();
    }
    // Made on the first call that finds no installed report, then reused by later ones.
    static const Engine::Reachability platform;
    return platform.IsNetworkReachable();
}

// Passing null is valid and brings back the platform fallback.
void NetworkServices::SetReachability(const Engine::IReachability* reachability) {
    Current().reachability = reachability;
}

}  // namespace Korvel::Ads
