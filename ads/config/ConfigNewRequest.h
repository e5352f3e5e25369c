#pragma once

#include "ads/config/ConfigForm.h"
#include "ads/config/ConfigNewResponse.h"
#include "ads/network/ServerRequest.h"

namespace Korvel::Ads {

class DeviceInfo;

// Fetches the advertising configuration for the device: a POST of the seven form values to the
// configuration endpoint; the answer's body is kept as text.
class ConfigNewRequest final : public ServerRequest<ConfigNewResponse> {
public:
    // The configuration endpoint of ServiceAddresses.
    explicit ConfigNewRequest(const DeviceInfo& deviceInfo);
    ConfigNewRequest(std::string osName, std::string osVersion, std::string apiVersion,
                     std::string deviceType, std::string packageName, std::string sdkVersion,
                     std::string adId);
    // To another address (tests, the stand-in).
    ConfigNewRequest(std::string url, ConfigForm form)
        : ServerRequest(std::move(url)), _form(std::move(form)) {}

    const std::string& OsName() const { return _form.os_name; }
    const std::string& OsVersion() const { return _form.os_version; }
    const std::string& ApiVersion() const { return _form.api_version; }
    const std::string& DeviceType1() const { return _form.device_type; }
    const std::string& PackageName() const { return _form.package_name; }
    const std::string& SdkVersion() const { return _form.sdk_version; }
    const std::string& AdId() const { return _form.ad_id; }

    std::string_view ClassName() const override { return "ConfigNewRequest"; }

protected:
    Engine::HttpRequest MakeHttpRequest() const override {
        return Engine::HttpRequest::PostForm(_url, _form.Fields());
    }
    // The raw document, as received.
    std::string AnswerText(const ConfigNewResponse& response) const override { return response.JSON(); }
    nlohmann::ordered_json Members() const override { return _form.Members(_url); }

private:
    ConfigForm _form;
};

}  // namespace Korvel::Ads
