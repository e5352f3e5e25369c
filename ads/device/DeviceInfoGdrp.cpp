/*
 * Extends the device record with the two privacy flags.
 */
#include "ads/device/DeviceInfoGdrp.h"

namespace Korvel::Ads {

DeviceInfoGdrp::DeviceInfoGdrp(const DeviceInfo& deviceInfo, bool ccpaApplies, bool gdprApplies)
    : DeviceInfo(deviceInfo), ccpa_applies(ccpaApplies), gdpr_applies(gdprApplies) {}

// Starts from the base members and appends, so the inherited ToJson() writes the flags last, after
// package_name.
nlohmann::ordered_json DeviceInfoGdrp::Members() const {
    nlohmann::ordered_json members = DeviceInfo::Members();
    members["ccpa_applies"] = ccpa_applies;
    members["gdpr_applies"] = gdpr_applies;
    return members;
}

}  // namespace Korvel::Ads
