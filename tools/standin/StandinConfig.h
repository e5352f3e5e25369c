#pragma once

#include "tools/standin/StandinRoute.h"

#include <string>
#include <string_view>
#include <vector>

namespace Korvel::Tools::Standin {

// The routes the stand-in serves. Defaults() answers like the makers' services: the advertising
// configuration, the consent server's install report and confirmation, an IP echo, IP geolocation and
// a connectivity probe. A configuration file replaces or adds routes on top of those defaults:
//
//   {"routes": [{"method": "POST", "path": "/v1/install", "status": 200,
//                "body": {"ccpa_applies": true, "gdpr_applies": false},
//                "contentType": "application/json", "headers": {"X-Name": "value"},
//                "delayMs": 2500, "mode": "answer" | "huge" | "silent"}]}
//
// "body" is a text, or any other JSON value that is sent in its compact form.
class StandinConfig {
public:
    static constexpr const char* CONFIG_PATH = "/api/config";
    static constexpr const char* INSTALL_PATH = "/v1/install";
    static constexpr const char* CONFIRM_PATH = "/v1/confirm";
    static constexpr const char* IP_ECHO_PATH = "/ip";
    static constexpr const char* GEOLOCATION_PATH = "/json";
    static constexpr const char* PROBE_PATH = "/probe";

    static StandinConfig Defaults();
    // The defaults with the file's routes applied. Throws std::runtime_error naming the source, the
    // member (routes[2].status) and the problem; unknown members are errors, not silently dropped.
    static StandinConfig Parse(std::string_view json, std::string_view source);
    static StandinConfig Load(const std::string& path);

    // Replaces the route with the same method and path, or adds it.
    void Set(StandinRoute route);
    // The route for a method and path; none when it is not configured.
    const StandinRoute* Find(std::string_view method, std::string_view path) const;
    const std::vector<StandinRoute>& Routes() const { return _routes; }

private:
    std::vector<StandinRoute> _routes;
};

}  // namespace Korvel::Tools::Standin
