#pragma once

#include "analytics/services/FirebaseUserPropertyComponent.h"
#include "analytics/services/IpGeolocationRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Engine {
class IHttpClient;
}

namespace Korvel::Analytics {

// The country code user property, from the IP-geolocation endpoint's answer for this device.
class CountryCodeUserPropertyComponent : public FirebaseUserPropertyComponent {
public:
    // The endpoint's answer; only countryCode is used.
    using Data = IpGeolocationRecord;

    // The scene passes the address from the service settings.
    CountryCodeUserPropertyComponent(std::string name, std::string url)
        : FirebaseUserPropertyComponent(std::move(name)), _url(std::move(url)) {}

    void Constructor(Engine::IHttpClient& http) { _http = &http; }

    // The answer as a record; nothing when it is no JSON object. Members of another type than expected
    // keep their defaults.
    static std::optional<Data> ParseData(std::string_view body);

protected:
    // GET of the endpoint: a transport failure logs "Request error: ..." and an answer that cannot be
    // read logs "Parse error"; neither calls result. An HTTP error status is read like any answer.
    Engine::Routine GetValue(std::function<void(std::string)> result) override;

private:
    std::string _url;
    Engine::IHttpClient* _http = nullptr;
};

}  // namespace Korvel::Analytics
