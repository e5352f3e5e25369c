/*
 * Supplies the configured echo address, read when the request is constructed.
 */
#include "ads/network/UserIpRequest.h"

#include "ads/network/ServiceAddresses.h"

namespace Korvel::Ads {

UserIpRequest::UserIpRequest() : UserIpRequest(ServiceAddresses::Current().ipEcho) {}

}  // namespace Korvel::Ads
