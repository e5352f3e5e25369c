#pragma once

#include "tools/standin/StandinConfig.h"
#include "tools/standin/StandinServer.h"

#include <nlohmann/json.hpp>

namespace Korvel::Testing {

// The service-addresses document (KORVEL_SERVICE_ADDRESSES) that points every service of the game at
// the stand-in on 127.0.0.1, so that no run reaches the internet.
inline nlohmann::json StandinAddresses(const Tools::Standin::StandinServer& standin) {
    using Tools::Standin::StandinConfig;
    return {{"config", standin.Url(StandinConfig::CONFIG_PATH)},
            {"install", standin.Url(StandinConfig::INSTALL_PATH)},
            {"confirm", standin.Url(StandinConfig::CONFIRM_PATH)},
            {"ipEcho", standin.Url(StandinConfig::IP_ECHO_PATH)},
            {"ipGeolocation", standin.Url(StandinConfig::GEOLOCATION_PATH)},
            {"probe", standin.Url(StandinConfig::PROBE_PATH)}};
}

}  // namespace Korvel::Testing
