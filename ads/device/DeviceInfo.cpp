/*
 * Holds the device fields and writes them as JSON. ToJson() serialises whatever the virtual
 * Members() returns, so a derived record changes the text by overriding Members() alone.
 */
#include "ads/device/DeviceInfo.h"

#include "engine/device/DeviceFacts.h"

#include <utility>

namespace Korvel::Ads {

DeviceInfo::DeviceInfo()
    : DeviceInfo("38400000-8cf0-11bd-b23e-10b96e40000d", "9774d56d682e549c", "1.0.0", "iPhone 8", "phone",
                 false, "Russian", "android", "10",
                 std::string(Engine::DeviceFacts::APPLICATION_IDENTIFIER)) {}

// Nine of the ten parameters are strings, so two swapped arguments still compile; DeviceDataBase
// passes its properties in exactly this order.
DeviceInfo::DeviceInfo(std::string advertisingId, std::string alternativeId, std::string appVersion,
                       std::string deviceModel, std::string deviceType, bool limitAdTrackingEnabled,
                       std::string locale, std::string osName, std::string osVersion, std::string packageName)
    : advertising_id(std::move(advertisingId)),
      alternative_id(std::move(alternativeId)),
      app_version(std::move(appVersion)),
      device_model(std::move(deviceModel)),
      device_type(std::move(deviceType)),
      limit_ad_tracking_enabled(limitAdTrackingEnabled),
      locale(std::move(locale)),
      os_name(std::move(osName)),
      os_version(std::move(osVersion)),
      package_name(std::move(packageName)) {}

// Invalid bytes become the Unicode replacement character, where the default handler would throw.
// The indent of -1 selects the compact form.
std::string DeviceInfo::ToJson() const {
    // A platform text that is not valid UTF-8 (a firmware model name) must not make the record unsendable.
    return Members().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

nlohmann::ordered_json DeviceInfo::Members() const {
    // An ordered object keeps insertion order, so the sequence of the assignments below is the
    // order in the text; a plain json object would sort the names.
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    members["advertising_id"] = advertising_id;
    members["alternative_id"] = alternative_id;
    members["app_version"] = app_version;
    members["device_model"] = device_model;
    members["device_type"] = device_type;
    members["limit_ad_tracking_enabled"] = limit_ad_tracking_enabled;
    members["locale"] = locale;
    members["os_name"] = os_name;
    members["os_version"] = os_version;
    members["package_name"] = package_name;
    return members;
}

}  // namespace Korvel::Ads
