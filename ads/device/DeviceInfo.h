#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace Korvel::Ads {

// The device record both of the makers' servers identify a device by. Its JSON text is the body of the
// install report; its fields fill the configuration form.
class DeviceInfo {
public:
    // The placeholder record; a platform source replaces every value.
    DeviceInfo();
    DeviceInfo(std::string advertisingId, std::string alternativeId, std::string appVersion,
               std::string deviceModel, std::string deviceType, bool limitAdTrackingEnabled,
               std::string locale, std::string osName, std::string osVersion, std::string packageName);
    virtual ~DeviceInfo() = default;
    DeviceInfo(const DeviceInfo&) = default;
    DeviceInfo& operator=(const DeviceInfo&) = default;

    const std::string& AdvertisingId() const { return advertising_id; }
    const std::string& AlternativeId() const { return alternative_id; }
    const std::string& AppVersion() const { return app_version; }
    const std::string& DeviceModel() const { return device_model; }
    const std::string& DeviceType() const { return device_type; }
    bool LimitAdTrackingEnabled() const { return limit_ad_tracking_enabled; }
    const std::string& Locale() const { return locale; }
    const std::string& OsName() const { return os_name; }
    const std::string& OsVersion() const { return os_version; }
    const std::string& PackageName() const { return package_name; }

    // Compact JSON: the fields as members in declaration order, no white space.
    std::string ToJson() const;
    std::string ToString() const { return ToJson(); }
    // The members of the JSON object, in order; a derived record appends its own.
    virtual nlohmann::ordered_json Members() const;

private:
    // Named as on the wire, since the servers read these names.
    std::string advertising_id;
    std::string alternative_id;
    std::string app_version;
    std::string device_model;
    std::string device_type;
    bool limit_ad_tracking_enabled = false;
    std::string locale;
    std::string os_name;
    std::string os_version;
    std::string package_name;
};

}  // namespace Korvel::Ads
