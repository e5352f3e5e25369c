#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Analytics {

// The IP-geolocation service's answer about the device's public address, shared by the country-code
// user property and the ads layer's lookup. What an answer leaves out stays empty.
struct IpGeolocationRecord {
    std::string status;
    std::string country;
    std::string countryCode;
    std::string region;
    std::string regionName;
    std::string city;
    std::string zip;
    float lat = 0;
    float lon = 0;
    std::string timezone;
    std::string isp;
    std::string org;
    std::string as;
    std::string query;

    // Nothing when the body is no JSON object. A member of another type than expected keeps its default;
    // the first such member is named in typeProblem ("\"lat\" is not a number"), for callers that refuse
    // such answers.
    static std::optional<IpGeolocationRecord> Parse(std::string_view body,
                                                    std::string* typeProblem = nullptr);
};

}  // namespace Korvel::Analytics
