#pragma once

#include "ads/device/DeviceInfo.h"
#include "engine/routines/Routine.h"

#include <optional>

namespace Korvel::Ads {

// A source of the device record: start GetDeviceInfo(), wait for it, then read DeviceInfo() (nothing
// when the platform could not give one).
class IDeviceData {
public:
    virtual ~IDeviceData() = default;
    virtual const std::optional<Ads::DeviceInfo>& DeviceInfo() const = 0;
    virtual Engine::Routine GetDeviceInfo() = 0;
};

}  // namespace Korvel::Ads
