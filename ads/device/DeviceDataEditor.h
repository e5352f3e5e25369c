#pragma once

#include "ads/device/DeviceDataBase.h"

namespace Korvel::Ads {

// The editor's source: the placeholder identity of a test phone, answered at once, with the machine's
// own version, screen, language and application identifier.
class DeviceDataEditor final : public DeviceDataBase {
public:
    static constexpr const char* ADVERTISING_ID = "38400000-8cf0-11bd-b23e-10b96e40000d";

    using DeviceDataBase::DeviceDataBase;

    std::string AlternativeId() const override { return "9774d56d682e549c"; }
    std::string DeviceModel() const override { return "iPhone 8"; }
    std::string OS_Name() const override { return "android"; }
    std::string OS_Version() const override { return "10"; }

protected:
    bool RequestAdvertisingIdentifier(AdvertisingIdHandler handler) override {
        handler(ADVERTISING_ID, true, "");
        return true;
    }
};

}  // namespace Korvel::Ads
