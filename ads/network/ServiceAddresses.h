#pragma once

#include "engine/resources/JsonReader.h"

#include <string>
#include <string_view>

namespace Korvel::Ads {

// The addresses of the makers' services and of the public web services the game asks. They are
// settings: the asset "settings/ServiceAddresses" holds them, and a file named by the environment
// variable KORVEL_SERVICE_ADDRESSES overrides any of them (to point a build at the local stand-in).
// Every value must be an http or https address; a bad one is logged and the previous value stays.
//
//   {"config": "https://...", "install": "...", "confirm": "...", "ipEcho": "...",
//    "ipGeolocation": "...", "probe": "..."}
struct ServiceAddresses {
    static constexpr const char* ASSET_NAME = "settings/ServiceAddresses";
    static constexpr const char* ENVIRONMENT_VARIABLE = "KORVEL_SERVICE_ADDRESSES";

    std::string config = "https://ads.korvel.games/api/config";
    std::string install = "https://consent.korvel.games/v1/install";
    std::string confirm = "https://consent.korvel.games/v1/confirm";
    std::string ipEcho = "https://ip.korvel.games/";
    std::string ipGeolocation = "https://geo.korvel.games/json";
    std::string probe = "https://ads.korvel.games/probe";

    // The addresses in use: loaded once (asset, then the environment's file), unless set.
    static const ServiceAddresses& Current();
    // For tests and tools; Reset goes back to loading.
    static void Set(const ServiceAddresses& addresses);
    static void Reset();

    // The built-in values with the asset and the environment's file applied, problems logged.
    static ServiceAddresses Load();
    // Applies the members present in a settings object; problems go to the reader's report.
    void Apply(Engine::JsonReader& reader);
    // Empty when the address may be used; otherwise why not.
    static std::string Problem(std::string_view address);
};

}  // namespace Korvel::Ads
