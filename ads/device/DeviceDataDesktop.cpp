/*
 * Fills the two properties the desktop takes straight from the machine's facts, with the
 * operating-system text left unparsed.
 */
#include "ads/device/DeviceDataDesktop.h"

#include "engine/device/DeviceFacts.h"

namespace Korvel::Ads {

std::string DeviceDataDesktop::AlternativeId() const {
    return Facts().UniqueDeviceId();
}

std::string DeviceDataDesktop::OS_Version() const {
    return Facts().OperatingSystem();
}

}  // namespace Korvel::Ads
