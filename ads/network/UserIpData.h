#pragma once

#include "analytics/services/IpGeolocationRecord.h"
#include "engine/routines/Routine.h"

#include <string>

namespace Korvel::Ads {

// The IP-geolocation service's record of the device's public address: a utility that nothing in the
// game's flow calls. Send() asks the service once; CountryCode() reads the answer.
class UserIpData {
public:
    // The service's members; what an answer leaves out stays empty.
    using Data = Analytics::IpGeolocationRecord;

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
