#pragma once

#include "engine/routines/Routine.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Korvel::Ads {

// The IP-geolocation service's record of the device's public address: a utility that nothing in the
// game's flow calls. Send() asks the service once; CountryCode() reads the answer.
class UserIpData {
public:
    // The service's members; what an answer leaves out stays empty.
    struct Data {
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

        // False, with the reason in problem, when the text is not such a record; data is then unchanged.
        static bool Read(const std::string& text, Data& data, std::string& problem);
    };

    // The IP-geolocation address of ServiceAddresses.
    UserIpData();
    explicit UserIpData(std::string url) : URL(std::move(url)) {}

    Engine::Routine Send();
    const std::string& CountryCode() const { return _data.countryCode; }
    const Data& GetData() const { return _data; }

    const std::string URL;

private:
    Data _data;
};

}  // namespace Korvel::Ads
