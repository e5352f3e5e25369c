#pragma once

#include "ads/device/DeviceDataBase.h"

namespace Korvel::Ads {

// The source of desktop builds: this machine's real model, operating system, screen and language. A
// desktop has no advertising identifier, so it answers the one of a user who limits ad tracking (all
// zeros); the installation's own id stands in for the second identifier.
class DeviceDataDesktop final : public DeviceDataBase {
public:
    static constexpr const char* ADVERTISING_ID = "00000000-0000-0000-0000-000000000000";

    using DeviceDataBase::DeviceDataBase;

    std::string AlternativeId() const override;
    std::string OS_Name() const override { return "linux"; }
    std::string OS_Version() const override;

protected:
    bool RequestAdvertisingIdentifier(AdvertisingIdHandler handler) override {
        handler(ADVERTISING_ID, false, "");
        return true;
    }
};

}  // namespace Korvel::Ads
