#pragma once

#include "ads/config/ConfigForm.h"
#include "ads/network/ServerRequest.h"
#include "ads/network/ServiceAddresses.h"

#include <string>

namespace Korvel::Ads {

class DeviceInfo;

// The configuration exchange shared by its two readings: a POST of the seven form values of the
// device to the configuration endpoint. The derived request names itself and reads the answer.
template <class TResponse>
class ConfigFormRequest : public ServerRequest<TResponse> {
public:
    // The configuration endpoint of ServiceAddresses.
    explicit ConfigFormRequest(const DeviceInfo& deviceInfo)
        : ConfigFormRequest(ServiceAddresses::Current().config, ConfigForm(deviceInfo)) {}
    ConfigFormRequest(std::string osName, std::string osVersion, std::string apiVersion,
                      std::string deviceType, std::string packageName, std::string sdkVersion,
                      std::string adId)
        : ConfigFormRequest(ServiceAddresses::Current().config,
                            ConfigForm(std::move(osName), std::move(osVersion), std::move(apiVersion),
                                       std::move(deviceType), std::move(packageName), std::move(sdkVersion),
                                       std::move(adId))) {}
    // To another address (tests, the stand-in).
    ConfigFormRequest(std::string url, ConfigForm form)
        : ServerRequest<TResponse>(std::move(url)), _form(std::move(form)) {}

    const std::string& OsName() const { return _form.os_name; }
    const std::string& OsVersion() const { return _form.os_version; }
    const std::string& ApiVersion() const { return _form.api_version; }
    const std::string& DeviceType1() const { return _form.device_type; }
    const std::string& PackageName() const { return _form.package_name; }
    const std::string& SdkVersion() const { return _form.sdk_version; }
    const std::string& AdId() const { return _form.ad_id; }

protected:
    Engine::HttpRequest MakeHttpRequest() const override {
        return Engine::HttpRequest::PostForm(this->_url, _form.Fields());
    }
    nlohmann::ordered_json Members() const override { return _form.Members(this->_url); }

private:
    ConfigForm _form;
};

}  // namespace Korvel::Ads
