#pragma once

#include "engine/net/FormEncoding.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Korvel::Ads {

class DeviceInfo;

// The seven values both configuration requests post, in their order on the wire.
struct ConfigForm {
    std::string os_name = "android";
    std::string os_version = "10.0";
    std::string api_version = "1.0.0";
    std::string device_type = "phone";
    std::string package_name;
    std::string sdk_version = "0.0.1";
    std::string ad_id = "38400000-8cf0-11bd-b23e-10b96e40000d";

    // The initial values, with the application identifier as the package.
    ConfigForm();
    // From the device record; the two versions of the interface stay fixed.
    explicit ConfigForm(const DeviceInfo& deviceInfo);
    ConfigForm(std::string osName, std::string osVersion, std::string apiVersion, std::string deviceType,
               std::string packageName, std::string sdkVersion, std::string adId);

    Engine::FormFields Fields() const;
    // The values as JSON members after the address, for the request's log line.
    nlohmann::ordered_json Members(const std::string& url) const;
};

}  // namespace Korvel::Ads
