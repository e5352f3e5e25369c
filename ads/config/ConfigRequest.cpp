/*
 * Prepares the typed request: a device record or seven separate strings become a ConfigForm, which
 * is passed on together with the configuration address current at that moment.
 */
#include "ads/config/ConfigRequest.h"

#include "ads/network/ServiceAddresses.h"

namespace Korvel::Ads {

ConfigRequest::ConfigRequest(const DeviceInfo& deviceInfo)
    : ConfigRequest(ServiceAddresses::Current().config, ConfigForm(deviceInfo)) {}

// The order must match the ConfigForm constructor; the types are all alike and would not reveal a
// swap.
ConfigRequest::ConfigRequest(std::string osName, std::string osVersion, std::string apiVersion,
                             std::string deviceType, std::string packageName, std::string sdkVersion,
                             std::string adId)
    : ConfigRequest(
          ServiceAddresses::Current().config,
          ConfigForm(std::move(osName), std::move(osVersion), std::move(apiVersion), std::move(deviceType),
                     std::move(packageName), std::move(sdkVersion), std::move(adId))) {}

}  // namespace Korvel::Ads
