/*
 * Hands raw pointers to the application's HTTP client, and to the two objects owned here, to the
 * static setters of the request layer and the analytics parameter.
 */
#include "app/NetworkStartup.h"

#include "ads/network/NetworkServices.h"
#include "ads/network/UserIpLookup.h"
#include "analytics/parameters/UserIpParameter.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/sdl/Application.h"

namespace Korvel::App {

NetworkStartup::NetworkStartup(Engine::Application& application)
    : _reachability(std::make_unique<Engine::Reachability>()),
      _userIpLookup(std::make_unique<Ads::UserIpLookup>()) {
    Ads::NetworkServices::SetHttp(&application.Http());
    Ads::NetworkServices::SetReachability(_reachability.get());
    Analytics::UserIpParameter::SetLookup(_userIpLookup.get());
}

// The pointers are cleared in the body, before the members they point to are destroyed.
NetworkStartup::~NetworkStartup() {
    Analytics::UserIpParameter::SetLookup(nullptr);
    Ads::NetworkServices::SetReachability(nullptr);
    Ads::NetworkServices::SetHttp(nullptr);
}

}  // namespace Korvel::App
