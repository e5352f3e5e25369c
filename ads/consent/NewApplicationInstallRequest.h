#pragma once

#include "ads/consent/NewApplicationInstallResponse.h"
#include "ads/device/DeviceInfo.h"
#include "ads/network/ServerRequest.h"

namespace Korvel::Ads {

// Reports a new installation to the consent server: a POST of the device record as JSON.
class NewApplicationInstallRequest final : public ServerRequest<NewApplicationInstallResponse> {
public:
    // The install endpoint of ServiceAddresses.
    explicit NewApplicationInstallRequest(const DeviceInfo& deviceInfo);
    NewApplicationInstallRequest(std::string url, const DeviceInfo& deviceInfo)
        : ServerRequest(std::move(url)), _deviceInfo(deviceInfo) {}

    std::string_view ClassName() const override { return "NewApplicationInstallRequest"; }

protected:
    Engine::HttpRequest MakeHttpRequest() const override {
        return Engine::HttpRequest::PostJson(_url, _deviceInfo.ToJson());
    }
    nlohmann::ordered_json Members() const override {
        return {{"_url", _url}, {"_deviceInfo", _deviceInfo.Members()}};
    }

private:
    DeviceInfo _deviceInfo;
};

}  // namespace Korvel::Ads
