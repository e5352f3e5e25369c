/*
 * Looks up the confirmation address at construction and passes it on with the device record and
 * privacy flags.
 */
#include "ads/consent/PlayerConsentConfirmationRequest.h"

#include "ads/network/ServiceAddresses.h"

namespace Korvel::Ads {

PlayerConsentConfirmationRequest::PlayerConsentConfirmationRequest(const DeviceInfoGdrp& deviceInfoGdrp)
    : PlayerConsentConfirmationRequest(ServiceAddresses::Current().confirm, deviceInfoGdrp) {}

}  // namespace Korvel::Ads
