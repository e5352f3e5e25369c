/*
 * Searches an echo page for an address with a pattern compiled once.
 */
#include "ads/network/UserIpResponse.h"

#include <regex>

namespace Korvel::Ads {

std::optional<UserIpResponse> UserIpResponse::FromAnswer(const std::string& body, std::string&) {
    static const std::regex ADDRESS(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})");
    std::smatch match;
    if (std::regex_search(body, match, ADDRESS)) {
        return UserIpResponse(match.str());
    }
    return UserIpResponse(NO_ADDRESS);
}

}  // namespace Korvel::Ads
