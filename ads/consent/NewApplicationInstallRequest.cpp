/*
 * Looks up the install address at construction and passes it on with the device record.
 */
#include "ads/consent/NewApplicationInstallRequest.h"

#include "ads/network/ServiceAddresses.h"

namespace Korvel::Ads {

NewApplicationInstallRequest::NewApplicationInstallRequest(const DeviceInfo& deviceInfo)
    : NewApplicationInstallRequest(ServiceAddresses::Current().install, deviceInfo) {}

}  // namespace Korvel::Ads
