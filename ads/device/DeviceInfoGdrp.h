#pragma once

#include "ads/device/DeviceInfo.h"

namespace Korvel::Ads {

// The device record with the two privacy flags: the body of the consent confirmation.
class DeviceInfoGdrp final : public DeviceInfo {
public:
    DeviceInfoGdrp(const DeviceInfo& deviceInfo, bool ccpaApplies, bool gdprApplies);

    bool CcpaApplies() const { return ccpa_applies; }
    bool GdprApplies() const { return gdpr_applies; }

    nlohmann::ordered_json Members() const override;

private:
    bool ccpa_applies = false;
    bool gdpr_applies = false;
};

}  // namespace Korvel::Ads
