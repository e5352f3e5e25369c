/*
 * Keeps two unowned pointers for the whole process, so whoever installs a service must replace it
 * or set null before destroying it.
 */
#include "ads/network/NetworkServices.h"

#include "engine/net/IHttpClient.h"
#include "engine/net/Reachability.h"

namespace Korvel::Ads {
namespace {

Engine::IHttpClient* _http = nullptr;
const Engine::IReachability* _reachability = nullptr;

}  // namespace

Engine::IHttpClient* NetworkServices::Http() {
    return _http;
}

void NetworkServices::SetHttp(Engine::IHttpClient* client) {
    _http = client;
}

bool NetworkServices::IsNetworkReachable() {
    if (_reachability != nullptr) {
        return _reachability->IsNetworkReachable();
    }
    // Built on the first call that finds no installed report, then kept until exit.
    static const Engine::Reachability platform;
    return platform.IsNetworkReachable();
}

void NetworkServices::SetReachability(const Engine::IReachability* reachability) {
    _reachability = reachability;
}

}  // namespace Korvel::Ads
