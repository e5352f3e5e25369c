/*
 * Gathers the seven form values from fixed defaults, a device record or the caller, and hands them
 * out in two shapes: form fields for the POST body and JSON for the log. The second is built from
 * the first, so the two cannot drift apart.
 */
#include "ads/config/ConfigForm.h"

#include "ads/device/DeviceInfo.h"
#include "engine/device/DeviceFacts.h"

#include <utility>

namespace Korvel::Ads {

ConfigForm::ConfigForm() : package_name(Engine::DeviceFacts::APPLICATION_IDENTIFIER) {}

// api_version and sdk_version are left out of this list, so they keep the initial "1.0.0" and
// "0.0.1".
ConfigForm::ConfigForm(const DeviceInfo& deviceInfo)
    : os_name(deviceInfo.OsName()),
      os_version(deviceInfo.OsVersion()),
      device_type(deviceInfo.DeviceType()),
      package_name(deviceInfo.PackageName()),
      ad_id(deviceInfo.AdvertisingId()) {}

ConfigForm::ConfigForm(std::string osName, std::string osVersion, std::string apiVersion,
                       std::string deviceType, std::string packageName, std::string sdkVersion,
                       std::string adId)
    : os_name(std::move(osName)),
      os_version(std::move(osVersion)),
      api_version(std::move(apiVersion)),
      device_type(std::move(deviceType)),
      package_name(std::move(packageName)),
      sdk_version(std::move(sdkVersion)),
      ad_id(std::move(adId)) {}

Engine::FormFields ConfigForm::Fields() const {
    return {{"os_name", os_name},
            {"os_version", os_version},
            {"api_version", api_version},
            {"device_type", device_type},
            {"package_name", package_name},
            {"sdk_version", sdk_version},
            {"ad_id", ad_id}};
}

nlohmann::ordered_json ConfigForm::Members(const std::string& url) const {
    nlohmann::ordered_json members = {{"_url", url}};
    // Walking Fields() means a value added there also reaches the log; ordered_json keeps
    // insertion order, so _url stays first.
    for (const auto& [name, value] : Fields()) {
        members[name] = value;
    }
    return members;
}

}  // namespace Korvel::Ads
