/*
 * Builds the request from a device record or from seven separate strings, packing either into a
 * ConfigForm. The endpoint is looked up at each construction, so a request keeps the address that
 * was current then.
 */
#include "ads/config/ConfigNewRequest.h"

#include "ads/network/ServiceAddresses.h"

namespace Korvel::Ads {

ConfigNewRequest::ConfigNewRequest(const DeviceInfo& deviceInfo)
    : ConfigNewRequest(ServiceAddresses::Current().config, ConfigForm(deviceInfo)) {}

// All seven are strings, so the compiler will not notice two swapped arguments.
ConfigNewRequest::ConfigNewRequest(std::string osName, std::string osVersion, std::string apiVersion,
                                   std::string deviceType, std::string packageName, std::string sdkVersion,
                                   std::string adId)
    : ConfigNewRequest(
          ServiceAddresses::Current().config,
          ConfigForm(std::move(osName), std::move(osVersion), std::move(apiVersion), std::move(deviceType),
                     std::move(packageName), std::move(sdkVersion), std::move(adId))) {}

}  // namespace Korvel::Ads
