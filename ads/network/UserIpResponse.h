#pragma once

#include "ads/network/Response.h"

#include <optional>
#include <string>

namespace Korvel::Ads {

// The public address an IP-echo page shows.
class UserIpResponse final : public Response {
public:
    static constexpr const char* CLASS_NAME = "UserIpResponse";
    // What a page without an address gives.
    static constexpr const char* NO_ADDRESS = "127.0.0.1";

    explicit UserIpResponse(std::string userIp) : _userIp(std::move(userIp)) {}

    const std::string& UserIp() const { return _userIp; }

    // The first dotted quad of the page's text, else NO_ADDRESS; any page is an answer.
    static std::optional<UserIpResponse> FromAnswer(const std::string& body, std::string& problem);

    nlohmann::ordered_json Members() const override { return {{"_userIp", _userIp}}; }

private:
    std::string _userIp;
};

}  // namespace Korvel::Ads
