/*
 * Carries the probe's verdict as one flag, fixed at construction with no setter, so a new verdict
 * needs a new object; Members hands the flag to ToJson for printing.
 */
#pragma once

#include "ads/network/Response.h"

namespace Korvel::Ads {

// What the connectivity probe found.
class CheckInternetConnectionResponse final : public Response {
public:
    static constexpr const char* CLASS_NAME = "CheckInternetConnectionResponse";

    explicit CheckInternetConnectionResponse(bool isNetworkReachable)
        : _isNetworkReachable(isNetworkReachable) {}

    bool IsNetworkReachable() const { return _isNetworkReachable; }

    nlohmann::ordered_json Members() const override { return {{"_isNetworkReachable", _isNetworkReachable}}; }

private:
    bool _isNetworkReachable = false;
};

}  // namespace Korvel::Ads
