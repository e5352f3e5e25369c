#pragma once

#include "ads/config/ConfigForm.h"
#include "ads/config/ConfigResponse.h"
#include "ads/network/ServerRequest.h"

namespace Korvel::Ads {

class DeviceInfo;

// The typed twin of ConfigNewRequest: the same exchange, with the answer read as a ConfigResponse. The
// game's flow uses the text form; this one serves tools that look into the document.
class ConfigRequest final : public ServerRequest<ConfigResponse> {
public:
    // The configuration endpoint of ServiceAddresses.
    explicit ConfigRequest(const DeviceInfo& deviceInfo);
    ConfigRequest(std::string osName, std::string osVersion, std::string apiVersion, std::string deviceType,
                  std::string packageName, std::string sdkVersion, std::string adId);
    ConfigRequest(std::string url, ConfigForm form) : ServerRequest(std::move(url)), _form(std::move(form)) {}

    const std::string& OsName() const { return _form.os_name; }
    const std::string& OsVersion() const { return _form.os_version; }
    const std::string& ApiVersion() const { return _form.api_version; }
    const std::string& DeviceType1() const { return _form.device_type; }
    const std::string& PackageName() const { return _form.package_name; }
    const std::string& SdkVersion() const { return _form.sdk_version; }
    const std::string& AdId() const { return _form.ad_id; }

    std::string_view ClassName() const override { return "ConfigRequest"; }

protected:
    Engine::HttpRequest MakeHttpRequest() const override {
        return Engine::HttpRequest::PostForm(_url, _form.Fields());
    }
    nlohmann::ordered_json Members() const override { return _form.Members(_url); }

private:
    ConfigForm _form;
};

}  // namespace Korvel::Ads
