#pragma once

#include "ads/consent/PlayerConsentConfirmationResponse.h"
#include "ads/device/DeviceInfoGdrp.h"
#include "ads/network/ServerRequest.h"

namespace Korvel::Ads {

// Confirms the user's consent to the consent server: a POST of the device record with the privacy flags.
class PlayerConsentConfirmationRequest final : public ServerRequest<PlayerConsentConfirmationResponse> {
public:
    // The confirmation endpoint of ServiceAddresses.
    explicit PlayerConsentConfirmationRequest(const DeviceInfoGdrp& deviceInfoGdrp);
    PlayerConsentConfirmationRequest(std::string url, const DeviceInfoGdrp& deviceInfoGdrp)
        : ServerRequest(std::move(url)), _deviceInfoGdrp(deviceInfoGdrp) {}

    std::string_view ClassName() const override { return "PlayerConsentConfirmationRequest"; }

protected:
    Engine::HttpRequest MakeHttpRequest() const override {
        return Engine::HttpRequest::PostJson(_url, _deviceInfoGdrp.ToJson());
    }
    bool LogsSendName() const override { return true; }
    nlohmann::ordered_json Members() const override {
        return {{"_url", _url}, {"_deviceInfoGdrp", _deviceInfoGdrp.Members()}};
    }

private:
    DeviceInfoGdrp _deviceInfoGdrp;
};

}  // namespace Korvel::Ads
